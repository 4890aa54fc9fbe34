#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class Label;
class Slider;
class UIEconomyController;
class ValueLabel;

// The top bar: the player's level with the experience bar, the gold balance with the gold
// earned per second (and, once a new town has been founded, the lasting bonus inside that rate),
// gems and bolts, and the promotional offer's button while an offer is on.
class UITopPanel : public UIObject {
public:
    UIEconomyController* _controller = nullptr;
    Label* LevelText = nullptr;
    Label* ExperienceText = nullptr;
    Label* NeededExperienceText = nullptr;
    Label* ResourcesPerSecondText = nullptr;
    GameObject* TownBonusPill = nullptr;
    Label* TownBonusText = nullptr;
    ValueLabel* MoneyLabel = nullptr;
    ValueLabel* GemsLabel = nullptr;
    ValueLabel* BoltsLabel = nullptr;
    Slider* LevelUpSlider = nullptr;
    GameObject* ShowPromoPanelButton = nullptr;

    void Awake() override;
    void RefreshObject() override;

    static UITopPanel& CreatePrefab(GameObject& parent);

private:
    void DrawValues();
};
