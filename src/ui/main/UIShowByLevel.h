#pragma once

#include "ui/framework/UIObject.h"

#include <vector>

class GameObject;

// Objects that appear as the player's level reaches each one's level (menu buttons, hints).
class UIShowByLevel : public UIObject {
public:
    std::vector<GameObject*> ObjectsToShow;
    std::vector<int> LevelToShowOn;

    void Awake() override;
    void RefreshObject() override;
};
