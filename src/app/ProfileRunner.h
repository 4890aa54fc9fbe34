#pragma once

#include "app/GameSession.h"
#include "app/PlaySchedule.h"

#include <functional>
#include <ostream>

class FakeClock;
class PacingRecorder;

// Plays a schedule of sessions with the scripted player, the way a real player would come and
// go: each session starts the game through the real start-up (a new game the first time, the
// save file afterwards, with the time away granted as start-up grants it), plays for the
// session's length on the simulated clock, then saves and quits; the clock moves on by the gap.
// The data folder and the clock are the installed services.
class ProfileRunner {
public:
    ProfileRunner(PlaySchedule schedule, GameOptions options, FakeClock& clock)
        : _schedule(std::move(schedule)), _options(std::move(options)), _clock(clock) {}

    void SetRecorder(PacingRecorder* recorder) { _recorder = recorder; }
    // Called before each session's start-up, when the clock has moved on by the gap.
    std::function<void(int session)> BeforeSessionStart;
    // Called for each session once its start-up has run, before the player acts.
    std::function<void(GameSession&, int session)> SessionStarted;

    // Plays every session; false, with the content errors printed, when the catalogue is refused.
    // The summary of the last session goes to `summary` when given.
    bool Run(std::ostream* summary);
    int SessionsPlayed() const { return _sessionsPlayed; }

private:
    void PlaySession(GameSession& session, int index, double seconds, bool last, std::ostream* summary);

    PlaySchedule _schedule;
    GameOptions _options;
    FakeClock& _clock;
    PacingRecorder* _recorder = nullptr;
    int _sessionsPlayed = 0;
};
