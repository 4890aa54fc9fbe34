/*
 * Passes changes of focus on to the world and steps it by the clamped time of each focused pass.
 */
#include "engine/FrameStepper.h"

#include "engine/World.h"

#include <algorithm>

void FrameStepper::SetFocus(bool hasFocus) {
    if (hasFocus == _focused) {
        return;
    }
    _focused = hasFocus;
    _world.SetApplicationFocus(hasFocus);
}

bool FrameStepper::Frame(double elapsedSeconds) {
    if (!_focused) {
        return false;
    }
    // 3 seconds become 0.25; a negative time becomes 0.
    _world.Step(std::min(MaxFrameSeconds, static_cast<float>(std::max(0.0, elapsedSeconds))));
    return true;
}
