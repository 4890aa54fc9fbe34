#include "engine/sdl/GameWindow.h"

#include "engine/FrameStepper.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/sdl/AssetReader.h"
#include "engine/sdl/AudioPlayer.h"
#include "engine/sdl/InputMapper.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/WorldRenderer.h"

#include <SDL.h>

namespace {

// Frames are capped near 60 a second when the renderer does not wait for the display.
constexpr double MinFrameSeconds = 1.0 / 60.0;
// Unfocused, the world stands still and the window only needs to answer events now and then.
constexpr Uint32 UnfocusedPauseMilliseconds = 50;

} // namespace

struct GameWindow::Impl {
    explicit Impl(const WindowOptions& options)
        : Context(SdlContext::Mode::Window, true), Assets(options.DataFolder) {}
    ~Impl() {
        Audio.reset();
        Drawer.reset();
        if (Renderer != nullptr) {
            SDL_DestroyRenderer(Renderer);
        }
        if (Window != nullptr) {
            SDL_DestroyWindow(Window);
        }
    }

    SdlContext Context;
    AssetReader Assets;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::unique_ptr<WorldRenderer> Drawer;
    std::unique_ptr<AudioPlayer> Audio;
};

GameWindow::GameWindow(WindowOptions options) : _options(std::move(options)) {}

GameWindow::~GameWindow() = default;

bool GameWindow::Open() {
    _impl = std::make_unique<Impl>(_options);
    if (!_impl->Context.Ok()) {
        _error = std::string("no display for the window: ") + _impl->Context.Error();
        return false;
    }
    _impl->Window =
        SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         _options.Width, _options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_impl->Window == nullptr) {
        _error = std::string("the window could not open: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_impl->Window, 180, 320);
    _impl->Renderer =
        SDL_CreateRenderer(_impl->Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_impl->Renderer == nullptr) {
        _impl->Renderer = SDL_CreateRenderer(_impl->Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_impl->Renderer == nullptr) {
        _error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    _impl->Drawer = std::make_unique<WorldRenderer>(_impl->Renderer, _impl->Assets);
    _impl->Audio = std::make_unique<AudioPlayer>(_impl->Assets, _impl->Context.AudioOk());
    return true;
}

void GameWindow::Run(World& world) {
    if (!_impl || _impl->Drawer == nullptr) {
        return;
    }
    InputMapper mapper;
    FrameStepper stepper(world);
    bool running = true;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        Input* input = Input::Find(world);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            const InputMapper::Outcome outcome =
                mapper.Handle(event, _impl->Window, _impl->Drawer->View(), input);
            if (outcome == InputMapper::Outcome::Quit) {
                running = false;
            } else if (outcome == InputMapper::Outcome::FocusLost) {
                stepper.SetFocus(false);
            } else if (outcome == InputMapper::Outcome::FocusGained) {
                stepper.SetFocus(true);
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const bool stepped = stepper.Frame(static_cast<double>(now - last) / frequency);
        last = now;
        if (input = Input::Find(world); input != nullptr && input->QuitRequested()) {
            running = false;
        }
        _impl->Audio->Sync(world);
        _impl->Drawer->Draw(world);
        SDL_RenderPresent(_impl->Renderer);
        if (!stepped) {
            SDL_Delay(UnfocusedPauseMilliseconds);
        } else {
            // A renderer asked for vsync may still not wait for it (virtual displays, some
            // drivers): whenever the frame finished early, sleep out the rest of its share
            // instead of spinning. With vsync honoured the present has already waited.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            if (spent < MinFrameSeconds) {
                SDL_Delay(static_cast<Uint32>((MinFrameSeconds - spent) * 1000.0));
            }
        }
    }
    // Leaving saves the game as losing focus does (unless focus was lost already).
    stepper.Quit();
}
