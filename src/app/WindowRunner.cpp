#include "app/WindowRunner.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/SystemClock.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <random>

namespace {

// A screenshot shows the game this long after start-up unless --seconds says otherwise: the
// loading screen (five seconds) is gone and the interface has settled.
constexpr double DefaultScreenshotSeconds = 8.0;
constexpr float ScreenshotFrameSeconds = 1.0f / 30.0f;

void InstallStorageAndRandom(const CommandLineOptions& options) {
    Services::SetStorage(std::make_unique<FileStorage>(
        options.SaveFolder.empty() ? FileStorage::DefaultFolder() : options.SaveFolder));
    Services::SetRandom(std::make_unique<SeededRandom>(options.Seed.value_or(std::random_device{}())));
}

GameOptions SessionOptions(const CommandLineOptions& options) {
    GameOptions gameOptions;
    gameOptions.DataFolder = options.DataFolder;
    gameOptions.AlwaysNewGame = options.NewGame;
    gameOptions.TestMode = options.TestMode;
    gameOptions.WithInterface = true;
    return gameOptions;
}

bool StartSession(GameSession& session) {
    if (session.Start()) {
        return true;
    }
    for (const auto& error : session.ContentErrors()) {
        std::cerr << error << "\n";
    }
    std::cerr << "the catalogue has " << session.ContentErrors().size()
              << " error(s); the game cannot start\n";
    return false;
}

int LocalUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace

int RunWindow(const CommandLineOptions& options) {
    InstallStorageAndRandom(options);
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
    GameSession session(SessionOptions(options));
    if (!StartSession(session)) {
        return 1;
    }
    std::cout << "data folder: " << Services::Storage().Folder() << "\n";
    window.Run(session.world());
    return 0;
}

int RunScreenshot(const CommandLineOptions& options) {
    auto clock = std::make_unique<FakeClock>(SystemClock().Now(), LocalUtcOffsetSeconds());
    FakeClock& simulatedClock = *clock;
    Services::SetClock(std::move(clock));
    InstallStorageAndRandom(options);
    OffscreenRenderer renderer(options.WindowWidth, options.WindowHeight, options.DataFolder);
    if (!renderer.Ok()) {
        std::cerr << "quillbrook: " << renderer.Error() << "\n";
        return 1;
    }
    GameSession session(SessionOptions(options));
    if (!StartSession(session)) {
        return 1;
    }
    const double seconds = options.SecondsGiven ? options.Seconds : DefaultScreenshotSeconds;
    const auto frames = static_cast<long long>(std::llround(seconds / ScreenshotFrameSeconds));
    World& world = session.world();
    for (long long frame = 0; frame < frames; ++frame) {
        simulatedClock.Advance(ScreenshotFrameSeconds);
        world.Step(ScreenshotFrameSeconds);
    }
    renderer.Render(world);
    if (!renderer.SavePng(options.ScreenshotFile)) {
        std::cerr << "quillbrook: " << renderer.Error() << "\n";
        return 1;
    }
    std::cout << "screenshot of " << seconds << " s of game time written to " << options.ScreenshotFile
              << " (" << options.WindowWidth << " x " << options.WindowHeight << ")\n";
    return 0;
}
