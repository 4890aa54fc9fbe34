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
    InputMapper Mapper;
    // Made with the world on the first frame.
    std::unique_ptr<FrameStepper> Stepper;
    bool SteppedLastFrame = true;
    double Frequency = 1.0;
    Uint64 LastFrame = 0;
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
    _impl->Frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    _impl->LastFrame = SDL_GetPerformanceCounter();
    return true;
}

void GameWindow::Run(World& world) {
    if (!_impl || _impl->Drawer == nullptr) {
        return;
    }
    bool running = true;
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        running = Frame(world);
        if (!_impl->SteppedLastFrame) {
            SDL_Delay(UnfocusedPauseMilliseconds);
            continue;
        }
        // A renderer asked for vsync may still not wait for it (virtual displays, some drivers):
        // whenever the frame finished early, sleep out the rest of its share instead of
        // spinning. With vsync honoured the present has already waited.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / _impl->Frequency;
        if (spent < MinFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((MinFrameSeconds - spent) * 1000.0));
        }
    }
    // Leaving saves the game as losing focus does (unless focus was lost already).
    Stepper(world).Quit();
}

FrameStepper& GameWindow::Stepper(World& world) {
    if (!_impl->Stepper) {
        _impl->Stepper = std::make_unique<FrameStepper>(world);
    }
    return *_impl->Stepper;
}

bool GameWindow::Frame(World& world) {
    if (!_impl || _impl->Drawer == nullptr) {
        return false;
    }
    bool running = true;
    Input* input = Input::Find(world);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const InputMapper::Outcome outcome =
            _impl->Mapper.Handle(event, _impl->Window, _impl->Drawer->View(), input);
        if (outcome == InputMapper::Outcome::Quit) {
            running = false;
        } else if (_options.FocusFromWindow && outcome == InputMapper::Outcome::FocusLost) {
            SetFocus(world, false);
        } else if (_options.FocusFromWindow && outcome == InputMapper::Outcome::FocusGained) {
            SetFocus(world, true);
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    _impl->SteppedLastFrame =
        Stepper(world).Frame(static_cast<double>(now - _impl->LastFrame) / _impl->Frequency);
    _impl->LastFrame = now;
    if (input = Input::Find(world); input != nullptr && input->QuitRequested()) {
        running = false;
    }
    _impl->Audio->Sync(world);
    _impl->Drawer->Draw(world);
    SDL_RenderPresent(_impl->Renderer);
    return running;
}

void GameWindow::SetFocus(World& world, bool focused) {
    if (_impl) {
        Stepper(world).SetFocus(focused);
    }
}

void GameWindow::CanvasToWindow(float canvasX, float canvasY, float& windowX, float& windowY) const {
    windowX = canvasX;
    windowY = canvasY;
    if (!_impl || _impl->Drawer == nullptr) {
        return;
    }
    const CanvasView& view = _impl->Drawer->View();
    int windowWidth = view.OutputWidth;
    int windowHeight = view.OutputHeight;
    SDL_GetWindowSize(_impl->Window, &windowWidth, &windowHeight);
    windowX = view.ToPixelX(canvasX) * static_cast<float>(windowWidth) / static_cast<float>(view.OutputWidth);
    windowY =
        view.ToPixelY(canvasY) * static_cast<float>(windowHeight) / static_cast<float>(view.OutputHeight);
}

void GameWindow::WindowToCanvas(int windowX, int windowY, float& canvasX, float& canvasY) const {
    canvasX = static_cast<float>(windowX);
    canvasY = static_cast<float>(windowY);
    if (!_impl || _impl->Drawer == nullptr) {
        return;
    }
    InputMapper::ToCanvas(_impl->Window, _impl->Drawer->View(), windowX, windowY, canvasX, canvasY);
}
