#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class Label;
class UIManager;

// The round heroes button at the side of the main screen: opens the heroes panel, and while an
// adventure runs shows the time left under it. A red mark says something waits there: an
// adventure back home, or a ticket for a hero still to find.
class UIHeroesButton : public UIObject {
public:
    Label* TimerText = nullptr;
    GameObject* WaitingMarker = nullptr;

    void RefreshObject() override;

    // The button on the always-on layer, opening the panel through the root.
    static UIHeroesButton& CreatePrefab(GameObject& hudLayer, UIManager& manager);
};
