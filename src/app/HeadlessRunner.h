#pragma once

#include <ostream>

class FakeClock;
class GameSession;

// Runs the real frame loop of a started game on a simulated clock, faster than real time: the
// clock moves by each frame's length. At the end the game saves as it does when the application
// loses focus.
class HeadlessRunner {
public:
    // Any frame shorter than a tick gives the tick rate (the part of a tick left over carries on).
    static constexpr float FrameSeconds = 1.0f / 30.0f;

    HeadlessRunner(GameSession& session, FakeClock& clock) : _session(session), _clock(clock) {}

    // Steps frames until `seconds` of game time have passed, then loses focus (the final save).
    void Run(double seconds);
    // Only the frames, with no final save.
    void StepFor(double seconds);
    // Level, balances, gold per second, the generators built, the fleet, characters, chests and
    // achievements, and what the scripted player did when one plays.
    void PrintSummary(std::ostream& out);

private:
    void PrintCollections(std::ostream& out);

    GameSession& _session;
    FakeClock& _clock;
};
