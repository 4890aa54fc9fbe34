#pragma once

#include <functional>
#include <memory>
#include <string>

class FrameStats;
class FrameStepper;
class World;

// What the desktop window opens with.
struct WindowOptions {
    // The window's size in screen pixels; the portrait canvas is fitted into it.
    int Width = 540;
    int Height = 960;
    // A designer's data folder to read pictures and sounds from first; empty for the built-in ones.
    std::string DataFolder;
    std::string Title = "Quillbrook";
    // The window's own focus changes are the game's. In a browser page they are not (a page
    // loses focus for many small reasons): its visibility drives the focus through SetFocus.
    bool FocusFromWindow = true;
    // Where to write the times of every frame drawn and their summary when the loop ends;
    // empty keeps none.
    std::string FrameStatsFile;
};

// The game's window: a resizable portrait window drawing the world at the player's frame rate on
// the real clock, the mouse standing in for a finger, the arrow keys, focus changes, sound. While
// it is unfocused or minimised it draws nothing and sleeps until an event (or the work it must
// still do while away) wakes it; on return it draws at once. Closing it (or the game's own quit
// control) saves as losing focus does and ends the loop. The header keeps SDL out of its users.
class GameWindow {
public:
    explicit GameWindow(WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window; false, with Error(), when there is no display or no renderer.
    bool Open();
    const std::string& Error() const { return _error; }
    // Runs frames until the window is closed or the game asks to quit, then writes the frame
    // statistics when asked for.
    void Run(World& world);
    // One frame: the events, a step of the world on the real clock, sound and drawing (none while
    // the window is unseen, and none when the frame rate's interval has not passed yet). False
    // once the window was closed or the game asked to quit; for loops that the platform drives.
    bool Frame(World& world);
    // What must still happen while the window sleeps unseen (a save finishing); called every
    // half second then. True when it changed what the window shows, which is drawn at once.
    void WhileAway(std::function<bool()> work);
    // Whether the window is seen: focused and not minimised.
    bool Seen() const;
    // The frames presented so far (kept only when the options name a file); a frame the same as
    // the one on the screen is not presented.
    const FrameStats* Stats() const;
    // Writes the frame statistics to the options' file; false when it could not be written.
    bool WriteFrameStats() const;
    // The application gains or loses the focus from outside the window (a browser page shown or
    // hidden); repeats are ignored. Losing it saves the game.
    void SetFocus(World& world, bool focused);
    // A canvas point in window coordinates (the coordinates of mouse and touch events).
    void CanvasToWindow(float canvasX, float canvasY, float& windowX, float& windowY) const;
    // A whole window pixel (where a mouse or touch event lands) in canvas coordinates, as the
    // input maps it.
    void WindowToCanvas(int windowX, int windowY, float& canvasX, float& canvasY) const;

private:
    struct Impl;
    // The GL renderer where the GL is a graphics driver's; else SDL's software renderer on the
    // window's own surface. False when neither could be made.
    bool OpenRenderer();
    FrameStepper& Stepper(World& world);
    // Events into the game; false when the window was closed.
    bool HandleEvents(World& world);
    void Draw(World& world, double workMilliseconds);
    // Blocks until an event, waking every half second for the work to do while away.
    void SleepUnseen();
    WindowOptions _options;
    std::unique_ptr<Impl> _impl;
    std::string _error;
};
