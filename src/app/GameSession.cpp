#include "app/GameSession.h"

#include "core/CatalogueLoader.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StartupManager.h"
#include "core/StoriesDataProvider.h"
#include "engine/GameObject.h"

GameSession::GameSession(GameOptions options) : _options(std::move(options)) {
    _world.RegisterScene(StartScene, [this](World& world) { BuildStartScene(world); });
    // The interface and the scene of buildings join these scenes as they are built.
    _world.RegisterScene(InterfaceScene, [](World&) {});
    _world.RegisterScene(MainScene, [](World&) {});
}

bool GameSession::Start() {
    _world.LoadScene(StartScene);
    return _contentLoaded;
}

void GameSession::BuildStartScene(World& world) {
    GameObject& startup = world.CreateGameObject("Startup");
    auto& data = startup.AddComponent<DataProvider>();
    auto& stories = startup.AddComponent<StoriesDataProvider>();
    auto& heroes = startup.AddComponent<HeroesDataProvider>();
    const CatalogueLoadResult result =
        _options.DataFolder.empty()
            ? CatalogueLoader::LoadEmbedded(data, stories, heroes)
            : CatalogueLoader::LoadFromFolder(_options.DataFolder, data, stories, heroes);
    _contentErrors = result.Errors;
    _contentLoaded = result.Ok;
    if (!result.Ok) {
        return;
    }
    // Settings are in place before start-up wakes, as authored fields would be.
    startup.SetActive(false);
    auto& startupManager = startup.AddComponent<StartupManager>();
    startupManager.AlwaysNewGame = _options.AlwaysNewGame;
    startupManager.TestMode = _options.TestMode;
    startupManager.UnlockedAllCharacters = _options.UnlockedAllCharacters;
    startupManager.UIScene = InterfaceScene;
    startupManager.MainScene = MainScene;
    startup.SetActive(true);
}
