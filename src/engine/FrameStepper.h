#pragma once

class World;

// How a window's frame loop drives the world: each pass steps it by the time since the previous
// pass, capped so that a stall (a dragged window, a debugger) is not replayed as one huge frame.
// While the application is unfocused the world is not stepped at all, as a phone stops a game in
// the background, so the time away granted when focus returns is the only credit for that time.
class FrameStepper {
public:
    static constexpr float MaxFrameSeconds = 0.25f;

    explicit FrameStepper(World& world) : _world(world) {}

    // Tells the world of a change of focus, once per change.
    void SetFocus(bool hasFocus);
    bool Focused() const { return _focused; }
    // One pass of the loop, `elapsedSeconds` after the previous one. True when the world stepped.
    bool Frame(double elapsedSeconds);
    // The loop ends: the world hears of the loss of focus (and saves) unless it already did.
    void Quit() { SetFocus(false); }

private:
    World& _world;
    bool _focused = true;
};
