#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class Label;
class UIManager;

// The round heroes button at the side of the main screen: opens the heroes panel, and while an
// adventure runs shows the time left under it.
class UIHeroesButton : public UIObject {
public:
    Label* TimerText = nullptr;

    void RefreshObject() override;

    // The button on the always-on layer, opening the panel through the root.
    static UIHeroesButton& CreatePrefab(GameObject& hudLayer, UIManager& manager);
};
