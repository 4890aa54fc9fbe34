/*
 * Runs the game in a browser page without blocking. RunInBrowser mounts the save folder, hands the
 * page a frame callback and returns; from then on Frame does the work. It returns early until the
 * browser's storage is loaded, spends one call on Start, and draws in the calls after that. All
 * steps share one PageGame. Start puts the storage and random services in place before settings
 * are read and the window and session are made.
 */
#include "app/web/WebRunner.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/RunSetup.h"
#include "app/WatchedStorage.h"
#include "app/WindowRunner.h"
#include "app/web/WebDebugHooks.h"
#include "engine/FileStorage.h"
#include "engine/Log.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/web/BrowserPage.h"
#include "engine/sdl/web/BrowserStorage.h"

#include <memory>
#include <random>
#include <string>

namespace {

// The page's one game. It lives as long as the page does.
struct PageGame {
    CommandLineOptions Options;
    std::string Folder;
    std::unique_ptr<GameWindow> Window;
    std::unique_ptr<GameSession> Session;
    // Set before Start runs, so a start is tried once only. After a failed one Session may still
    // be null, so Frame counts on StopFrames to end the calls.
    bool Started = false;
    bool FirstFrameShown = false;
};

bool Start(PageGame& game) {
    // A change only requests a sync here; the Flush calls in Frame and in the visibility handler
    // follow it up.
    Services::SetStorage(std::make_unique<WatchedStorage>(std::make_unique<FileStorage>(game.Folder),
                                                          [] { BrowserStorage::RequestSync(); }));
    Services::SetRandom(std::make_unique<SeededRandom>(game.Options.Seed.value_or(std::random_device{}())));
    RunSetup::ReadSettings();

    WindowOptions windowOptions;
    windowOptions.Width = game.Options.WindowWidth;
    windowOptions.Height = game.Options.WindowHeight;
    windowOptions.DataFolder = game.Options.DataFolder;
    windowOptions.FocusFromWindow = false;
    windowOptions.FrameStatsFile = game.Options.FrameStatsFile;
    game.Window = std::make_unique<GameWindow>(windowOptions);
    if (!game.Window->Open()) {
        Services::Logger().Error(game.Window->Error());
        return false;
    }
    GameOptions options = RunSetup::SessionOptions(game.Options, true);
    // Set after SessionOptions, so it overrides whatever that chose.
    options.AllowThreads = false;
    game.Session = std::make_unique<GameSession>(options);
    InstallWindowServices(*game.Session);
    if (!RunSetup::StartSession(*game.Session)) {
        return false;
    }
    WebDebugHooks::Attach(game.Session->world(), *game.Window);
    // The handler keeps a reference to the game, which holds because the PageGame is never freed.
    // Browsers hold back frames for a hidden page, so it flushes at once instead of leaving that
    // to the end of the next frame.
    BrowserPage::OnVisibility([&game](bool visible) {
        game.Window->SetFocus(game.Session->world(), visible);
        if (!visible) {
            BrowserStorage::Flush();
            game.Window->WriteFrameStats();
        }
    });
    Services::Logger().Info("data folder: " + Services::Storage().Folder() + " (kept in the browser)");
    return true;
}

void Frame(PageGame& game) {
    if (!game.Started) {
        // The game reads its save at start-up, so it waits for the browser's copy.
        if (!BrowserStorage::Loaded()) {
            return;
        }
        game.Started = true;
        if (!Start(game)) {
            BrowserPage::StopFrames();
            BrowserPage::ShowEnd("The game could not start; the browser's console says why.");
        }
        return;
    }
    World& world = game.Session->world();
    const bool running = game.Window->Frame(world);
    if (!game.FirstFrameShown) {
        game.FirstFrameShown = true;
        BrowserPage::FirstFrameDrawn();
    }
    // This branch does not return, so the Flush below still runs for what was saved here, although
    // no further frame will come.
    if (!running) {
        // A page cannot close itself: the game saves and says so.
        game.Window->SetFocus(world, false);
        BrowserPage::StopFrames();
        BrowserPage::ShowEnd("Saved. Reload the page to play on.");
    }
    BrowserStorage::Flush();
}

} // namespace

int RunInBrowser(const CommandLineOptions& options) {
    // Never freed: the frames use it for as long as the page is open.
    auto* game = new PageGame;
    // Copied, because the frames run after this function has returned and the caller's options may
    // be gone by then.
    game->Options = options;
    game->Folder = options.SaveFolder.empty() ? FileStorage::DefaultFolder() : options.SaveFolder;
    BrowserStorage::Mount(game->Folder);
    BrowserPage::RunFrames([game] { Frame(*game); });
    return 0;
}
