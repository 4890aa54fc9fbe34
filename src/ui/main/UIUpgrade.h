#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "generators/UpgradeType.h"

#include <string>

class AudioSource;
class Button;
class GameObject;
class Image;
class Label;
class Slider;
class UIUpgradesPanel;

// One bar of the upgrades list: a global upgrade's picture, title and description, its level
// out of the last, what it adds now, its price in bolts and the buy button.
class UIUpgrade : public Component {
public:
    static constexpr float Height = 300.0f;

    int ID = 0;
    Image* UpgradeImage = nullptr;
    Label* Title = nullptr;
    Label* Description = nullptr;
    Label* Level = nullptr;
    Label* UpgradeValue = nullptr;
    Label* UpgradeCost = nullptr;
    ::Slider* Slider = nullptr;
    Button* UpgradeButton = nullptr;
    // Several upgrades also cost gold: that part of the price, under the bolts.
    Label* UpgradeGoldCost = nullptr;
    GameObject* GoldPart = nullptr;
    // Shown in the button's place at the last level.
    GameObject* MaxedLabel = nullptr;
    AudioSource* CollectSound = nullptr;
    bool IsShown = false;

    void SetUpgrade(const Picture& image, const std::string& title, const std::string& description,
                    UIUpgradesPanel& panel, int id);
    void UpdateUpgrade(int level, int maxLevel, float upgradeValue, double upgradeCost, bool canUpgrade,
                       UpgradeType upgradeType, bool show);
    // The gold part of the price (0: none), shown beside the bolts.
    void ShowGoldCost(double goldCost);
    void Upgrade();

    // What an upgrade of that kind adds, as the bar writes it ("+ 20%", "- 6min").
    static std::string ValueText(UpgradeType upgradeType, float upgradeValue);
    // A bar named "Upgrade " + index under `parent`, hidden until its first redraw.
    static UIUpgrade& CreatePrefab(GameObject& parent, int index, float width);

private:
    UIUpgradesPanel* _panel = nullptr;
};
