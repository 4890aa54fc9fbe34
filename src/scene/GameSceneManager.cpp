/*
 * Passes panel and animation requests from scene objects on to the UIManager found at wake-up, and
 * drops them when there was none. Instance and Refresh are static and outlive a world, so both are
 * reset as the manager goes.
 */
#include "scene/GameSceneManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRefreshManager.h"

GameSceneManager* GameSceneManager::Instance = nullptr;
Event<> GameSceneManager::Refresh;

void GameSceneManager::Awake() {
    // Without an interface (a headless run) the bridge forwards nothing.
    if (GameObject* root = world().Find(UIManager::ObjectName)) {
        _manager = root->GetComponent<UIManager>();
    }
    Instance = this;
    UIRefreshManager::Refresh.AppendBlock(Refresh);
}

void GameSceneManager::OnDestroy() {
    // Another manager may have taken over Instance since; its pointer must not be cleared by this
    // one.
    if (Instance == this) {
        Instance = nullptr;
    }
    // The scene objects of this world go with it.
    Refresh = Event<>{};
}

void GameSceneManager::OpenGeneratorPanel(int ID) {
    if (_manager != nullptr) {
        _manager->OpenGeneratorPanel(ID);
    }
}

void GameSceneManager::OpenQuestPanel() {
    if (_manager != nullptr) {
        _manager->OpenQuestPanel();
    }
}

void GameSceneManager::ShowCollectAnimation(bool gems, int amount) {
    if (_manager != nullptr) {
        _manager->ShowCollectAnimation(gems, amount);
    }
}
