/*
 * Switches each object on while the player's level is at least the number at the same index; Awake
 * hides them all until a refresh.
 */
#include "ui/main/UIShowByLevel.h"

#include "engine/GameObject.h"
#include "ui/framework/UIPlayerController.h"

void UIShowByLevel::Awake() {
    UIObject::Awake();
    for (GameObject* object : ObjectsToShow) {
        object->SetActive(false);
    }
}

void UIShowByLevel::RefreshObject() {
    const int level = UIPlayerController::Instance->GetLevel();
    for (std::size_t i = 0; i < ObjectsToShow.size() && i < LevelToShowOn.size(); ++i) {
        ObjectsToShow[i]->SetActive(level >= LevelToShowOn[i]);
    }
}
