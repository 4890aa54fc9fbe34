/*
 * Hands an address to SDL to open, logging it beforehand and SDL's error if that fails.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/Services.h"

#include <SDL.h>

void SdlPlatform::OpenUrl(const std::string& address) {
    Services::Logger().Info("open address: " + address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Services::Logger().Warning("open address failed: " + std::string(SDL_GetError()));
    }
}
