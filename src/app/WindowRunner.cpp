#include "app/WindowRunner.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunSetup.h"
#include "engine/FakeClock.h"
#include "engine/Services.h"
#include "engine/SystemClock.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "ui/platform/AdvertOverlay.h"

#include <iostream>

namespace {

// A screenshot shows the game this long after start-up unless --seconds says otherwise: the
// loading screen (five seconds) is gone and the interface has settled.
constexpr double DefaultScreenshotSeconds = 8.0;

} // namespace

int RunWindow(const CommandLineOptions& options) {
    RunSetup::InstallStorageAndRandom(options);
    WindowOptions windowOptions;
    windowOptions.Width = options.WindowWidth;
    windowOptions.Height = options.WindowHeight;
    windowOptions.DataFolder = options.DataFolder;
    GameWindow window(windowOptions);
    // The window first: without a display there is no game to start.
    if (!window.Open()) {
        std::cerr << "quillbrook: " << window.Error() << "\n"
                  << "(--headless runs without a window, --screenshot FILE draws without a display)\n";
        return 1;
    }
    GameSession session(RunSetup::SessionOptions(options, true));
    // Before start-up, which initialises the service and registers the video manager with it.
    Services::SetVideo(std::make_unique<AdvertOverlay>(session.world()));
    if (!RunSetup::StartSession(session)) {
        return 1;
    }
    std::cout << "data folder: " << Services::Storage().Folder() << "\n";
    window.Run(session.world());
    return 0;
}

int RunScreenshot(const CommandLineOptions& options) {
    auto clock = std::make_unique<FakeClock>(SystemClock().Now(), RunSetup::LocalUtcOffsetSeconds());
    FakeClock& simulatedClock = *clock;
    Services::SetClock(std::move(clock));
    RunSetup::InstallStorageAndRandom(options);
    OffscreenRenderer renderer(options.WindowWidth, options.WindowHeight, options.DataFolder);
    if (!renderer.Ok()) {
        std::cerr << "quillbrook: " << renderer.Error() << "\n";
        return 1;
    }
    GameSession session(RunSetup::SessionOptions(options, true));
    if (!RunSetup::StartSession(session)) {
        return 1;
    }
    if (options.Autoplay) {
        RunSetup::AttachAutoPlayer(session, nullptr);
    }
    const double seconds = options.SecondsGiven ? options.Seconds : DefaultScreenshotSeconds;
    HeadlessRunner(session, simulatedClock).StepFor(seconds);
    renderer.Render(session.world());
    if (!renderer.SavePng(options.ScreenshotFile)) {
        std::cerr << "quillbrook: " << renderer.Error() << "\n";
        return 1;
    }
    std::cout << "screenshot of " << seconds << " s of game time written to " << options.ScreenshotFile
              << " (" << options.WindowWidth << " x " << options.WindowHeight << ")\n";
    return 0;
}
