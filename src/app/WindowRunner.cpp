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
#include "engine/sdl/SdlPlatform.h"
#include "persistence/PersistencyManager.h"
#include "rewards/IAPStore.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIRefreshManager.h"
#include "ui/platform/AdvertOverlay.h"
#include "ui/platform/StoreSheet.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

// A screenshot shows the game this long after start-up unless --seconds says otherwise: the
// loading screen (five seconds) is gone and the interface has settled.
constexpr double DefaultScreenshotSeconds = 8.0;

// What the store sheet shows for a product: its amount and price from the store's record.
std::optional<StoreSheet::Offer> DescribeProduct(const std::string& productId) {
    const UIIAPStoreController* store = UIIAPStoreController::Instance;
    if (store == nullptr) {
        return std::nullopt;
    }
    for (int id = 0; id < IAPStore::ProductCount; ++id) {
        if (productId == IAPStore::ProductIds[static_cast<std::size_t>(id)]) {
            const bool bolts = productId == IAPStore::BoltsProduct;
            const auto amount = static_cast<long long>(store->GemsAmount(id));
            char price[32];
            std::snprintf(price, sizeof price, "$%.2f", static_cast<double>(store->GemsPrice(id)));
            return StoreSheet::Offer{std::to_string(amount) + (bolts ? " bolts" : " gems"), price};
        }
    }
    return std::nullopt;
}

} // namespace

bool TakeInFinishedSave(GameSession& session) {
    auto& saves = session.Manager<PersistencyManager>();
    const std::optional<SaveReport> before = saves.LastFinishedSave();
    // Between frames: a writer without a thread writes here, a threaded one hands over its outcome.
    saves.Update(0.0f);
    const std::optional<SaveReport>& after = saves.LastFinishedSave();
    const bool changed = after.has_value() && (!before.has_value() || before->Date != after->Date ||
                                               before->Stage != after->Stage);
    if (changed) {
        // The save notice shows (or goes) as soon as the outcome is known.
        UIRefreshManager::Refresh.Raise();
    }
    return changed;
}

void InstallWindowServices(GameSession& session) {
    // Purchases are confirmed on a sheet and addresses open in the browser; headless runs and
    // screenshots keep the scripted stand-ins.
    Services::SetPurchasing(std::make_unique<StoreSheet>(session.world(), DescribeProduct));
    Services::SetPlatform(std::make_unique<SdlPlatform>());
    // Before start-up, which initialises the service and registers the video manager with it.
    Services::SetVideo(std::make_unique<AdvertOverlay>(session.world()));
}

int RunWindow(const CommandLineOptions& options) {
    RunSetup::InstallStorageAndRandom(options);
    WindowOptions windowOptions;
    windowOptions.Width = options.WindowWidth;
    windowOptions.Height = options.WindowHeight;
    windowOptions.DataFolder = options.DataFolder;
    windowOptions.FrameStatsFile = options.FrameStatsFile;
    GameWindow window(windowOptions);
    // The window first: without a display there is no game to start.
    if (!window.Open()) {
        std::cerr << "quillbrook: " << window.Error() << "\n"
                  << "(--headless runs without a window, --screenshot FILE draws without a display)\n";
        return 1;
    }
    GameSession session(RunSetup::SessionOptions(options, true));
    InstallWindowServices(session);
    if (!RunSetup::StartSession(session)) {
        return 1;
    }
    std::cout << "data folder: " << Services::Storage().Folder() << "\n";
    window.WhileAway([&session] { return TakeInFinishedSave(session); });
    window.Run(session.world());
    return 0;
}

int RunScreenshot(const CommandLineOptions& options) {
    RunSetup::InstallStorageAndRandom(options);
    const double seconds = options.SecondsGiven ? options.Seconds : DefaultScreenshotSeconds;
    // Its autosaves are dated as a headless run's are: not ahead of the real clock.
    const auto continued = options.NewGame ? std::nullopt : RunSetup::SavedDate();
    FakeClock& simulatedClock = RunSetup::InstallSimulatedClock(RunSetup::HeadlessStart(seconds, continued));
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
    HeadlessRunner(session, simulatedClock).StepFor(seconds);
    // The simulated clock outruns the disk: the picture shows every save asked for as finished
    // (a failed one brings up its notice), whatever the disk's speed.
    session.Manager<PersistencyManager>().WaitForSaving();
    UIRefreshManager::Refresh.Raise();
    renderer.Render(session.world());
    if (!renderer.SavePng(options.ScreenshotFile)) {
        std::cerr << "quillbrook: " << renderer.Error() << "\n";
        return 1;
    }
    std::cout << "screenshot of " << seconds << " s of game time written to " << options.ScreenshotFile
              << " (" << options.WindowWidth << " x " << options.WindowHeight << ")\n";
    return 0;
}
