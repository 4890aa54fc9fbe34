/*
 * Draws a world into an ARGB surface in memory through SDL's software renderer, then reads that
 * surface back as a PNG or as single pixels. The constructor makes the SDL context, surface,
 * renderer and drawer in that order and stops at the first failure with the reason in _error. The
 * drawer comes last, so its presence is what Ok() tests.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include "engine/sdl/AssetReader.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/WorldRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

struct OffscreenRenderer::Impl {
    explicit Impl(std::string dataFolder)
        : Context(SdlContext::Mode::Offscreen, false), Assets(std::move(dataFolder)) {}
    ~Impl() {
        // Torn down in the reverse order of making: the drawer was given the renderer, and the
        // renderer draws into the surface's pixels. Context is the first member and so is
        // destroyed last, after this body, which keeps SDL running until then.
        Drawer.reset();
        if (Renderer != nullptr) {
            SDL_DestroyRenderer(Renderer);
        }
        if (Surface != nullptr) {
            SDL_FreeSurface(Surface);
        }
    }

    SdlContext Context;
    AssetReader Assets;
    SDL_Surface* Surface = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::unique_ptr<WorldRenderer> Drawer;
};

OffscreenRenderer::OffscreenRenderer(int width, int height, std::string dataFolder)
    : _impl(std::make_unique<Impl>(std::move(dataFolder))), _width(width), _height(height) {
    if (!_impl->Context.Ok()) {
        _error = std::string("SDL could not start: ") + _impl->Context.Error();
        return;
    }
    _impl->Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_impl->Surface == nullptr) {
        _error = std::string("no surface: ") + SDL_GetError();
        return;
    }
    _impl->Renderer = SDL_CreateSoftwareRenderer(_impl->Surface);
    if (_impl->Renderer == nullptr) {
        _error = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    _impl->Drawer = std::make_unique<WorldRenderer>(_impl->Renderer, _impl->Assets);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Ok() const {
    return _impl->Drawer != nullptr;
}

void OffscreenRenderer::Render(World& world) {
    if (Ok()) {
        _impl->Drawer->FitCanvas(world);
        _impl->Drawer->Draw(world);
        // SDL may batch drawing commands; without the flush the surface could be read before they
        // have run.
        SDL_RenderFlush(_impl->Renderer);
    }
}

bool OffscreenRenderer::SavePng(const std::string& path) {
    if (!Ok()) {
        return false;
    }
    if (IMG_SavePNG(_impl->Surface, path.c_str()) != 0) {
        _error = "could not write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    // The 0 returned here looks the same as a black pixel.
    if (!Ok() || x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    const SDL_Surface* surface = _impl->Surface;
    // Rows lie pitch bytes apart, which may be more than width * 4. The mask below drops the
    // alpha: 0xFF336699 comes back as 0x336699.
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    std::uint32_t pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    return pixel & 0xFFFFFFu;
}

// Call only while Ok() is true, since there is no drawer to refer to otherwise.
WorldRenderer& OffscreenRenderer::Renderer() {
    return *_impl->Drawer;
}
