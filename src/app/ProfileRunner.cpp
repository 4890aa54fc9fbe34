#include "app/ProfileRunner.h"

#include "app/AutoPlayer.h"
#include "app/HeadlessRunner.h"
#include "app/PacingRecorder.h"
#include "app/RunSetup.h"
#include "engine/FakeClock.h"

#include <algorithm>

namespace {
// The series holds one row per game minute of play.
constexpr double SampleSeconds = 60.0;
} // namespace

bool ProfileRunner::Run(std::ostream* summary) {
    if (_recorder != nullptr) {
        _recorder->StartClock(_clock);
    }
    const int sessions = _schedule.SessionCount();
    for (int index = 0; index < sessions; ++index) {
        if (BeforeSessionStart) {
            BeforeSessionStart(index);
        }
        // A new game asked for is the first session's: the others continue it, or there would be
        // no days of play to measure.
        GameOptions options = _options;
        options.AlwaysNewGame = options.AlwaysNewGame && index == 0;
        GameSession session(std::move(options));
        if (!RunSetup::StartSession(session)) {
            return false;
        }
        // The last session ends with the last day.
        const double start = index * (_schedule.SessionSeconds + _schedule.GapSeconds);
        const double length =
            std::min(_schedule.SessionSeconds, _schedule.Days * PlaySchedule::SecondsPerDay - start);
        PlaySession(session, index, length, index + 1 == sessions, summary);
        _clock.Advance(_schedule.GapSeconds);
    }
    return true;
}

void ProfileRunner::PlaySession(GameSession& session, int index, double seconds, bool last,
                                std::ostream* summary) {
    if (SessionStarted) {
        SessionStarted(session, index);
    }
    if (_recorder != nullptr) {
        _recorder->Attach(session, index);
        _recorder->Sample();
    }
    AutoPlayer& player = RunSetup::AttachAutoPlayer(session, nullptr);
    player.SetRecorder(_recorder);
    player.SetVisitLength(seconds);
    HeadlessRunner runner(session, _clock);
    for (double left = seconds; left > 0.0; left -= SampleSeconds) {
        const double step = std::min(SampleSeconds, left);
        runner.StepFor(step);
        if (_recorder != nullptr && step == SampleSeconds) {
            _recorder->Sample();
        }
    }
    if (_recorder != nullptr) {
        _recorder->Event("longest_wait", "", player.LongestWait());
        _recorder->NoteLargestAmount();
    }
    if (last && summary != nullptr) {
        runner.PrintSummary(*summary);
    }
    // Quitting saves as losing focus does.
    session.world().SetApplicationFocus(false);
    if (_recorder != nullptr) {
        _recorder->Detach();
    }
    ++_sessionsPlayed;
}
