#pragma once

#include "core/GameManagers.h"
#include "engine/World.h"

#include <map>
#include <string>
#include <vector>

class StartupManager;

// What a run of the game is started with.
struct GameOptions {
    // A data folder to read the catalogue from; empty for the catalogue built into the binary.
    std::string DataFolder;
    // Catalogue files by name ("game.json") and their texts, used instead of any folder when not
    // empty; the fuzzers start games on catalogues they made up.
    std::map<std::string, std::string> CatalogueTexts;
    bool AlwaysNewGame = false;
    bool TestMode = false;
    bool UnlockedAllCharacters = false;
    // Builds the interface scene. The window and the interface tests want it; headless runs and
    // benchmarks leave it out, since it redraws for nobody.
    bool WithInterface = false;
    // Work may go to threads of its own. The browser build has none: what a thread would do runs
    // between frames there.
    bool AllowThreads = true;
};

// One running game: the world with its scenes registered, the catalogue loaded into the
// start-up object and start-up run. The window and the headless runner both drive it by
// stepping its world.
class GameSession {
public:
    static constexpr const char* StartScene = "Start";
    static constexpr const char* InterfaceScene = "Interface";
    static constexpr const char* MainScene = "Main";

    explicit GameSession(GameOptions options);

    // Loads the catalogue and runs start-up. False, with every content error, when the
    // catalogue is refused; the game is not started then.
    bool Start();
    const std::vector<std::string>& ContentErrors() const { return _contentErrors; }

    World& world() { return _world; }
    // The managers start-up created; all null until it has run.
    GameManagers Managers() const;
    // Whether the interface scene was built: a player's window shows it.
    bool HasInterface() const { return _options.WithInterface; }
    // The manager of that type, found once start-up has created it.
    template <class T> T& Manager() { return *_world.FindObjectOfType<T>(); }

private:
    void BuildStartScene(World& world);

    GameOptions _options;
    World _world;
    std::vector<std::string> _contentErrors;
    StartupManager* _startup = nullptr;
    bool _contentLoaded = false;
};
