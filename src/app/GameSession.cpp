/*
 * Registers three scenes on the world and builds the first of them, from which the rest of the
 * game starts. Start loads that scene; its builder fills three data providers from one catalogue
 * source and, if that succeeds, adds start-up with the run's options and the names of the other
 * two scenes. The result of loading is left in members, so Start can return it right after the
 * load.
 */
#include "app/GameSession.h"

#include "core/CatalogueLoader.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StartupManager.h"
#include "core/StoriesDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "scene/MainScene.h"
#include "ui/InterfaceScene.h"

GameSession::GameSession(GameOptions options) : _options(std::move(options)) {
    // The builders capture this, so the session has to stay at its address while the world can
    // still load scenes.
    _world.RegisterScene(StartScene, [this](World& world) { BuildStartScene(world); });
    _world.RegisterScene(InterfaceScene, [this](World& world) {
        if (_options.WithInterface) {
            BuildInterfaceScene(world);
        }
    });
    // The town, the camera and, last, the bridge to the interface.
    _world.RegisterScene(MainScene, [](World& world) { BuildMainScene(world); });
}

bool GameSession::Start() {
    _world.LoadScene(StartScene);
    return _contentLoaded;
}

GameManagers GameSession::Managers() const {
    return _startup != nullptr ? _startup->Managers() : GameManagers{};
}

void GameSession::BuildStartScene(World& world) {
    world.CreateGameObject(Input::ObjectName).AddComponent<Input>();
    GameObject& startup = world.CreateGameObject("Startup");
    auto& data = startup.AddComponent<DataProvider>();
    auto& stories = startup.AddComponent<StoriesDataProvider>();
    auto& heroes = startup.AddComponent<HeroesDataProvider>();
    // Texts win over a folder, and a folder over the built-in catalogue: with both texts and
    // DataFolder set, the folder is not read.
    const CatalogueLoadResult result =
        !_options.CatalogueTexts.empty()
            ? CatalogueLoader::LoadFromTexts(_options.CatalogueTexts, data, stories, heroes)
        : _options.DataFolder.empty()
            ? CatalogueLoader::LoadEmbedded(data, stories, heroes)
            : CatalogueLoader::LoadFromFolder(_options.DataFolder, data, stories, heroes);
    _contentErrors = result.Errors;
    _contentLoaded = result.Ok;
    // Leaving here keeps _startup null, so no start-up component exists and Managers returns an
    // empty set.
    if (!result.Ok) {
        return;
    }
    // Settings are in place before start-up wakes, as authored fields would be.
    startup.SetActive(false);
    auto& startupManager = startup.AddComponent<StartupManager>();
    _startup = &startupManager;
    startupManager.AlwaysNewGame = _options.AlwaysNewGame;
    startupManager.TestMode = _options.TestMode;
    startupManager.UnlockedAllCharacters = _options.UnlockedAllCharacters;
    startupManager.UIScene = InterfaceScene;
    startupManager.MainScene = MainScene;
    startup.SetActive(true);
}
