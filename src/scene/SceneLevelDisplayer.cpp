/*
 * Switches scenery objects on and off to match the player's level, each time the scene's Refresh
 * fires while this component is enabled. The flag beside the token keeps repeated enabling or
 * disabling from subscribing or unsubscribing twice.
 */
#include "scene/SceneLevelDisplayer.h"

#include "engine/GameObject.h"
#include "scene/GameSceneManager.h"
#include "ui/framework/UIPlayerController.h"

void SceneLevelDisplayer::OnEnable() {
    if (!_subscribed) {
        _refreshToken = GameSceneManager::Refresh.Subscribe([this] { OnRefresh(); });
        _subscribed = true;
    }
}

void SceneLevelDisplayer::OnDisable() {
    Unsubscribe();
}

void SceneLevelDisplayer::OnDestroy() {
    Unsubscribe();
}

void SceneLevelDisplayer::Unsubscribe() {
    if (_subscribed) {
        GameSceneManager::Refresh.Unsubscribe(_refreshToken);
    }
    _subscribed = false;
}

void SceneLevelDisplayer::OnRefresh() {
    if (UIPlayerController::Instance != nullptr) {
        ShowForLevel(UIPlayerController::Instance->GetLevel());
    }
}

void SceneLevelDisplayer::ShowForLevel(int level) {
    // Entries apply in rising order, so a later one overrides an earlier one. An object switched
    // on by entry 1 and off by entry 3 shows at levels 1 and 2 and is hidden from level 3 on.
    for (std::size_t i = 0; i < SceneLevelObjects.size(); ++i) {
        // The leading :: is needed because the member of the same name hides the struct.
        const ::SceneLevelObjects& entry = SceneLevelObjects[i];
        if (static_cast<int>(i) <= level) {
            for (GameObject* object : entry.ObjectsOn) {
                if (!object->ActiveSelf()) {
                    object->SetActive(true);
                }
            }
            for (GameObject* object : entry.ObjectsOff) {
                if (object->ActiveSelf()) {
                    object->SetActive(false);
                }
            }
        } else {
            // An entry not reached yet leaves its ObjectsOff alone.
            for (GameObject* object : entry.ObjectsOn) {
                if (object->ActiveSelf()) {
                    object->SetActive(false);
                }
            }
        }
    }
}
