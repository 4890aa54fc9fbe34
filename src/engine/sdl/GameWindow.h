#pragma once

#include <memory>
#include <string>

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
};

// The game's window: a resizable portrait window drawing the world at the display's pace on the
// real clock, the mouse standing in for a finger, the arrow keys, focus changes, sound. Closing
// it (or the game's own quit control) saves as losing focus does and ends the loop. The header
// keeps SDL out of its users.
class GameWindow {
public:
    explicit GameWindow(WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window; false, with Error(), when there is no display or no renderer.
    bool Open();
    const std::string& Error() const { return _error; }
    // Runs frames until the window is closed or the game asks to quit.
    void Run(World& world);
    // One frame: the events, a step of the world on the real clock, sound and drawing. False
    // once the window was closed or the game asked to quit; for loops that the platform drives.
    bool Frame(World& world);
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
    FrameStepper& Stepper(World& world);
    WindowOptions _options;
    std::unique_ptr<Impl> _impl;
    std::string _error;
};
