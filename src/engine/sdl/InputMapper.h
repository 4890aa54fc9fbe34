#pragma once

#include "engine/sdl/CanvasView.h"

#include <SDL.h>

#include <optional>

class Input;
enum class Key;

// Turns SDL's events into the engine's input: the left mouse button as a finger (positions mapped
// through the letterbox into canvas coordinates), the arrow keys, Escape, Enter and Space, and
// reports focus changes and the request to close. Owned by the window's frame loop.
class InputMapper {
public:
    enum class Outcome { None, Quit, FocusLost, FocusGained };

    // Feeds one event to `input` (which may be missing before the interface exists).
    Outcome Handle(const SDL_Event& event, SDL_Window* window, const CanvasView& view, Input* input);

    // The engine's key for an SDL key, or nothing for keys the game does not use.
    static std::optional<Key> MapKey(SDL_Keycode key);
    // A window position (screen pixels) in canvas coordinates, the window's own pixel density
    // taken into account.
    static void ToCanvas(SDL_Window* window, const CanvasView& view, int windowX, int windowY, float& canvasX,
                         float& canvasY);

private:
    bool _pointerDown = false;
};
