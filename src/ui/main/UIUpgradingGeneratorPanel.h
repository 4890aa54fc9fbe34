#pragma once

#include "ui/framework/UIObject.h"

class Button;
class GameObject;
class Label;
class Slider;

// The panel of a building under construction or tier upgrade: the time left with a progress bar
// that never shows less than a tenth, a tap control that adds the building's ticks per tap, and
// the gem and video speed-ups. Closes itself once the upgrade has ended.
class UIUpgradingGeneratorPanel : public UIObject {
public:
    static constexpr float MinimumProgressShown = 0.1f;

    Label* GeneratorName = nullptr;
    Label* GeneratorLevel = nullptr;
    Label* SpeedUpTime = nullptr;
    Label* SpeedUpGems = nullptr;
    Label* PopulationIncrease = nullptr;
    Slider* UpgradeProgressSlider = nullptr;
    Label* UpgradeTimeLeft = nullptr;
    Button* GemSpeedupButton = nullptr;
    Button* VideoSpeedupButton = nullptr;
    int currentPanelId = 0;

    void OpenPanel(int id);
    void ClosePanel();
    void RefreshObject() override;

    void UpgradeTapped();
    void StartSpeedUpAd();
    // Finishes the upgrade for gems; its button is usable only while the gems cover the price.
    void BuySpeedUpWithGems();

    static UIUpgradingGeneratorPanel& CreatePrefab(GameObject& parent);

private:
    void UpdateValues();
};
