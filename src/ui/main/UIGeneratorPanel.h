#pragma once

#include "ui/framework/UIObject.h"

#include <vector>

class AudioSource;
class Button;
class FillableBar;
class GameObject;
class Image;
class Label;
class Slider;
class UIBottomPanel;

// The level panel of one building: its rates and capacity, what the next level adds and costs,
// its progress to the next tier, and the buy and tier-upgrade controls. Opened by the interface
// root when a building is tapped; one building at a time.
class UIGeneratorPanel : public UIObject {
public:
    Image* GeneratorImage = nullptr;
    Label* GeneratorName = nullptr;
    Label* GeneratorLevel = nullptr;
    Label* UpgradeCost = nullptr;
    Label* UpgradeGemsCost = nullptr;
    Label* UpgradeBoltsCost = nullptr;
    Label* EarningsRate = nullptr;
    Label* MaxCapacity = nullptr;
    Label* EarningsRateIncrease = nullptr;
    Label* MaxCapacityIncrease = nullptr;
    Label* PopulationIncrease = nullptr;
    GameObject* PopulationLabel = nullptr;
    Label* MaxLevelText = nullptr;
    Label* UpgradePoints = nullptr;
    FillableBar* UpgradePointsBar = nullptr;
    Slider* UpgradeSlider = nullptr;
    Button* BuyPointButton = nullptr;
    Button* BuyPointGemButton = nullptr;
    Button* BuyPointBoltButton = nullptr;
    GameObject* UpgradeGeneratorButton = nullptr;
    GameObject* FindInChestLabel = nullptr;
    UIBottomPanel* BottomPanel = nullptr;
    int currentPanelId = 0;
    // Our own additions to the card: the tier and the bolts part of a mixed price.
    Label* GeneratorTier = nullptr;
    Label* BuyPointBoltsPart = nullptr;
    // The building's catalogue description.
    Label* GeneratorDescription = nullptr;
    // The icon of what the building makes, beside its rate.
    Image* ResourceIcon = nullptr;
    // A storing building's store is collected from here too.
    Button* CollectButton = nullptr;
    // How many levels a press buys: one toggle per mode, the chosen one highlighted.
    std::vector<Button*> BulkButtons;
    // How many levels the gold or bolts button buys, under its caption.
    Label* BuyPointLevels = nullptr;
    Label* BuyPointBoltLevels = nullptr;
    // The tier button's caption (BUILD or UPGRADE) and how long the step takes, under it.
    Label* UpgradeGeneratorCaption = nullptr;
    Label* UpgradeDuration = nullptr;
    // Played when levels are bought.
    AudioSource* BuySound = nullptr;

    void OpenPanel(int id);
    void ClosePanel();
    void RefreshObject() override;

    void BuyUpgradePoint();
    // One level for gems; refused, and nothing spent, while the gems do not cover its price.
    void BuyUpgradePointByGems();
    void UpgradeGenerator();
    void MoveToChestPanel();
    void CollectStored();
    void ChooseBulkMode(int mode);

    // The panel, hidden, over the whole canvas under `parent`.
    static UIGeneratorPanel& CreatePrefab(GameObject& parent);

private:
    void UpdateValues();
    // The rates now and after the step on offer: `levels` more levels, or the tier step.
    void UpdateRates(int level, int levels, bool tierStep);
    void UpdateBuyButtons(bool canUpgrade);
};
