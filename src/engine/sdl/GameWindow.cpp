#include "engine/sdl/GameWindow.h"

#include "engine/FrameStats.h"
#include "engine/FrameStepper.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/sdl/AssetReader.h"
#include "engine/sdl/AudioPlayer.h"
#include "engine/sdl/InputMapper.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/WorldRenderer.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_opengl.h>
#endif

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// While unseen the window wakes this often for the work it must still do away.
constexpr int AwayWakeMilliseconds = 500;
// A display refresh comes a little early or late; a frame is due this much before its time, so
// that at 30 frames a second on a 60 Hz display every other refresh is drawn, not one in three.
constexpr double DueSlackSeconds = 0.004;

// Whether the renderer draws through a GL that is itself a program on the processor (a machine
// with no graphics driver, a virtual display). Such a GL wakes a pool of threads for every scene
// and presents the whole window each frame: SDL's own software renderer on the window's surface
// draws the same frames for a fraction of the work and shows just the areas that changed.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    // A page draws through the browser's GL, whatever that does underneath.
    static_cast<void>(renderer);
    return false;
#else
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl" ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return false;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view rendererName(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 4> softwareGls{"llvmpipe", "softpipe", "Software Rasterizer",
                                                          "SwiftShader"};
    for (const std::string_view software : softwareGls) {
        if (rendererName.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
#endif
}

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

    double SecondsSince(Uint64 counter) const {
        return static_cast<double>(SDL_GetPerformanceCounter() - counter) / Frequency;
    }

    SdlContext Context;
    AssetReader Assets;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    InputMapper Mapper;
    // Made with the world on the first frame.
    std::unique_ptr<FrameStepper> Stepper;
    double Frequency = 1.0;
    Uint64 LastFrame = 0;
    bool Minimised = false;
    // Drawn by SDL's software renderer onto the window's own surface, which keeps its pixels:
    // a frame shows just the areas it changed.
    bool OnWindowSurface = false;
    // The window's pixels were lost (uncovered, restored) and are drawn again even while unseen.
    bool Damaged = false;
    std::function<bool()> AwayWork;
    std::unique_ptr<FrameStats> Stats;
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
    if (!OpenRenderer()) {
        _error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    _impl->Drawer = std::make_unique<WorldRenderer>(_impl->Renderer, _impl->Assets);
    _impl->Drawer->OutputKeepsPixels(_impl->OnWindowSurface);
    _impl->Audio = std::make_unique<AudioPlayer>(_impl->Assets, _impl->Context.AudioOk());
    if (!_options.FrameStatsFile.empty()) {
        _impl->Stats = std::make_unique<FrameStats>();
    }
    _impl->Frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The first frame is due at once.
    _impl->LastFrame = SDL_GetPerformanceCounter() - static_cast<Uint64>(_impl->Frequency);
    return true;
}

bool GameWindow::OpenRenderer() {
    _impl->Renderer =
        SDL_CreateRenderer(_impl->Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer the player named (SDL_RENDER_DRIVER) is kept, whatever it draws through.
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (_impl->Renderer != nullptr && !named && DrawsThroughSoftwareGl(_impl->Renderer)) {
        SDL_DestroyRenderer(_impl->Renderer);
        _impl->Renderer = nullptr;
    }
    if (_impl->Renderer == nullptr) {
        // The window's surface shown as it is, not through a GL texture, so that showing a few
        // small areas costs only those.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _impl->Renderer = SDL_CreateRenderer(_impl->Window, -1, SDL_RENDERER_SOFTWARE);
        _impl->OnWindowSurface = _impl->Renderer != nullptr;
    }
    return _impl->Renderer != nullptr;
}

void GameWindow::Run(World& world) {
    if (!_impl || _impl->Drawer == nullptr) {
        return;
    }
    bool running = true;
    while (running) {
        running = Frame(world);
        if (!running) {
            break;
        }
        if (!Seen()) {
            SleepUnseen();
            continue;
        }
        // A renderer asked for vsync may still not wait for it (virtual displays, some drivers),
        // and at 30 frames a second it waits only half the time: sleep out the rest of the
        // frame's share instead of spinning. An event cuts the sleep short, so input is taken in
        // at once (a touch can start a glide).
        const double interval = 1.0 / static_cast<double>(Services::FrameRate().FramesPerSecond());
        const double left = interval - _impl->SecondsSince(_impl->LastFrame) - DueSlackSeconds;
        if (left > 0.0) {
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    // Leaving saves the game as losing focus does (unless focus was lost already).
    Stepper(world).Quit();
    WriteFrameStats();
}

void GameWindow::SleepUnseen() {
    // Peeks only: the next frame takes the event in as usual.
    if (SDL_WaitEventTimeout(nullptr, AwayWakeMilliseconds) == 0 && _impl->AwayWork && _impl->AwayWork()) {
        _impl->Damaged = true;
    }
}

FrameStepper& GameWindow::Stepper(World& world) {
    if (!_impl->Stepper) {
        _impl->Stepper = std::make_unique<FrameStepper>(world);
    }
    return *_impl->Stepper;
}

bool GameWindow::Seen() const {
    return _impl && !_impl->Minimised && (!_impl->Stepper || _impl->Stepper->Focused());
}

bool GameWindow::HandleEvents(World& world) {
    bool running = true;
    _impl->Drawer->FitCanvas(world);
    Input* input = Input::Find(world);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                _impl->Minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                _impl->Minimised = false;
                _impl->Damaged = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                _impl->Damaged = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // A window's surface is made again at any change of size, even back to the last.
                _impl->Damaged = true;
                _impl->Drawer->OutputLost();
                break;
            default:
                break;
            }
        }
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
    return running;
}

bool GameWindow::Frame(World& world) {
    if (!_impl || _impl->Drawer == nullptr) {
        return false;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    bool running = HandleEvents(world);
    FrameStepper& stepper = Stepper(world);
    if (!Seen()) {
        // The world stands still and nothing is drawn, but for pixels the system lost.
        _impl->LastFrame = start;
        if (_impl->Damaged && !_impl->Minimised) {
            Draw(world, _impl->SecondsSince(start) * 1000.0);
        }
        return running;
    }
    // A platform that calls at the display's pace (a browser page) draws every other call at 30
    // frames a second; the window's own loop already slept until the frame was due.
    const double interval = 1.0 / static_cast<double>(Services::FrameRate().FramesPerSecond());
    const double elapsed = static_cast<double>(start - _impl->LastFrame) / _impl->Frequency;
    if (elapsed < interval - DueSlackSeconds && !_impl->Damaged) {
        return running;
    }
    stepper.Frame(elapsed);
    _impl->LastFrame = start;
    if (Input* input = Input::Find(world); input != nullptr && input->QuitRequested()) {
        running = false;
    }
    _impl->Audio->Sync(world);
    Draw(world, _impl->SecondsSince(start) * 1000.0);
    return running;
}

void GameWindow::Draw(World& world, double workMilliseconds) {
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    const bool changed = _impl->Drawer->Draw(world);
    // Nothing moved by a pixel: the screen already shows the frame, and presenting it again
    // would only cost the display's work.
    if (!changed && !_impl->Damaged) {
        return;
    }
    const Uint64 presentStart = SDL_GetPerformanceCounter();
    if (_impl->OnWindowSurface && !_impl->Damaged) {
        // The surface kept the rest of the frame: only what changed goes to the screen.
        SDL_RenderFlush(_impl->Renderer);
        const std::vector<SDL_Rect>& areas = _impl->Drawer->ChangedAreas();
        SDL_UpdateWindowSurfaceRects(_impl->Window, areas.data(), static_cast<int>(areas.size()));
    } else {
        SDL_RenderPresent(_impl->Renderer);
    }
    _impl->Damaged = false;
    if (_impl->Stats) {
        FrameStats::Frame frame;
        frame.WorkMilliseconds = workMilliseconds;
        frame.DrawMilliseconds = static_cast<double>(presentStart - drawStart) / _impl->Frequency * 1000.0;
        frame.PresentMilliseconds = _impl->SecondsSince(presentStart) * 1000.0;
        _impl->Stats->Record(frame);
    }
}

void GameWindow::WhileAway(std::function<bool()> work) {
    if (_impl) {
        _impl->AwayWork = std::move(work);
    }
}

const FrameStats* GameWindow::Stats() const {
    return _impl ? _impl->Stats.get() : nullptr;
}

bool GameWindow::WriteFrameStats() const {
    const FrameStats* stats = Stats();
    if (stats == nullptr) {
        return false;
    }
    std::ofstream out(_options.FrameStatsFile);
    stats->Write(out);
    out.close();
    if (!out) {
        Services::Logger().Error("the frame statistics could not be written to " + _options.FrameStatsFile);
        return false;
    }
    std::ostringstream summary;
    stats->WriteSummary(summary);
    Services::Logger().Info("frame statistics written to " + _options.FrameStatsFile + "\n" + summary.str());
    return true;
}

void GameWindow::SetFocus(World& world, bool focused) {
    if (_impl) {
        Stepper(world).SetFocus(focused);
        // Back in view: drawn at once, whatever the frame rate's interval says.
        _impl->Damaged = _impl->Damaged || focused;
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
