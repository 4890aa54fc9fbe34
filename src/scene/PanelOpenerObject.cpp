/*
 * Subscribes to the tap event of its object's SceneTappable on waking, and looks up
 * GameSceneManager at each tap because the pier and boats are built before it.
 */
#include "scene/PanelOpenerObject.h"

#include "engine/GameObject.h"
#include "engine/widgets/SceneTappable.h"
#include "scene/GameSceneManager.h"

void PanelOpenerObject::Awake() {
    if (auto* tappable = gameObject().GetComponent<SceneTappable>()) {
        tappable->OnTap.Subscribe([] {
            if (GameSceneManager::Instance != nullptr) {
                GameSceneManager::Instance->OpenQuestPanel();
            }
        });
    }
}
