#pragma once

#include "engine/Component.h"

class GameObject;

// Opens the level-up pop-up, when there is one.
class UIShowLevelUpTebbo : public Component {
public:
    GameObject* LevelUpPopup = nullptr;

    void OpenPanel();
};
