#include "engine/sdl/SdlContext.h"

#include "engine/Log.h"
#include "engine/Services.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

SdlContext::SdlContext(Mode mode, bool withAudio) {
    if (mode == Mode::Offscreen) {
        // Screenshots and tests draw into memory; the dummy driver needs no display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // A desktop mouse stands in for a finger; keep SDL from also sending synthetic touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A phone's back button reaches the game as a key (it closes the open panel) instead of
    // leaving the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    _videoOk = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!_videoOk) {
        return;
    }
    _ttfOk = TTF_Init() == 0;
    if (!_ttfOk) {
        Services::Logger().Error(std::string("fonts could not start: ") + TTF_GetError());
    }
    if (withAudio) {
        _audioOk = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!_audioOk) {
            Services::Logger().Info(std::string("no sound device, the game runs silent: ") + SDL_GetError());
        }
    }
}

SdlContext::~SdlContext() {
    if (_audioOk) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (_ttfOk) {
        TTF_Quit();
    }
    if (_videoOk) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last context out shuts SDL down fully, so leak checks see its drivers freed.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

const char* SdlContext::Error() const {
    return SDL_GetError();
}
