/*
 * Translates SDL events into calls on the engine's Input and returns to the caller what it must
 * act on itself: a close request or a focus change. A drag is followed through _pointerDown, which
 * is set by a left press that reached an Input and is required by the moves and the release after
 * it. Touches need no cases of their own, since SdlContext sets the hint that makes SDL send them
 * as mouse events.
 */
#include "engine/sdl/InputMapper.h"

#include "engine/Input.h"

std::optional<Key> InputMapper::MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

// Scales window points to output pixels, then lets the view map those to the canvas. With a
// 540-point window and a 1080-pixel output, windowX 100 becomes pixel 200. Without a window both
// sizes are the view's, so the position passes unscaled; a window size of 0 divides by 1 instead.
void InputMapper::ToCanvas(SDL_Window* window, const CanvasView& view, int windowX, int windowY,
                           float& canvasX, float& canvasY) {
    int windowWidth = view.OutputWidth;
    int windowHeight = view.OutputHeight;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    }
    // On a high-density display the drawing has more pixels than the window has points.
    const float pixelX = static_cast<float>(windowX) * static_cast<float>(view.OutputWidth) /
                         static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    const float pixelY = static_cast<float>(windowY) * static_cast<float>(view.OutputHeight) /
                         static_cast<float>(windowHeight > 0 ? windowHeight : 1);
    canvasX = view.ToCanvasX(pixelX);
    canvasY = view.ToCanvasY(pixelY);
}

InputMapper::Outcome InputMapper::Handle(const SDL_Event& event, SDL_Window* window, const CanvasView& view,
                                         Input* input) {
    float x = 0.0f;
    float y = 0.0f;
    switch (event.type) {
    case SDL_QUIT:
        return Outcome::Quit;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            if (input != nullptr) {
                // A press still held is cancelled rather than lifted, as its release may go to
                // another window.
                if (_pointerDown) {
                    input->PointerCancel();
                }
                // The key releases go to the window that has the focus now.
                for (int key = 0; key < KeyCount; ++key) {
                    // No record of held keys is kept here, so each key is released whether it was
                    // down or not.
                    input->KeyUp(static_cast<Key>(key));
                }
            }
            _pointerDown = false;
            return Outcome::FocusLost;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            return Outcome::FocusGained;
        }
        return Outcome::None;
    case SDL_APP_WILLENTERBACKGROUND:
        return Outcome::FocusLost;
    case SDL_APP_DIDENTERFOREGROUND:
        return Outcome::FocusGained;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && input != nullptr) {
            ToCanvas(window, view, event.button.x, event.button.y, x, y);
            input->PointerDown(x, y);
            // A press that finds no Input leaves this unset, so the moves and release that follow
            // it are dropped too.
            _pointerDown = true;
        }
        return Outcome::None;
    case SDL_MOUSEMOTION:
        if (_pointerDown && input != nullptr) {
            ToCanvas(window, view, event.motion.x, event.motion.y, x, y);
            input->PointerMove(x, y);
        }
        return Outcome::None;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _pointerDown && input != nullptr) {
            ToCanvas(window, view, event.button.x, event.button.y, x, y);
            input->PointerUp(x, y);
        }
        // Cleared even when there is no Input, or later moves would pass for a drag.
        if (event.button.button == SDL_BUTTON_LEFT) {
            _pointerDown = false;
        }
        return Outcome::None;
    case SDL_KEYDOWN:
        // SDL repeats the key-down while a key is held; only the first one counts as a press.
        if (event.key.repeat == 0 && input != nullptr) {
            if (const auto key = MapKey(event.key.keysym.sym)) {
                input->KeyDown(*key);
            }
        }
        return Outcome::None;
    case SDL_KEYUP:
        if (input != nullptr) {
            if (const auto key = MapKey(event.key.keysym.sym)) {
                input->KeyUp(*key);
            }
        }
        return Outcome::None;
    default:
        return Outcome::None;
    }
}
