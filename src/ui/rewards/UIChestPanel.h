#pragma once

#include "ui/framework/UIPanel.h"

#include <vector>

class Button;
class Label;
class UICardsPanel;
struct InterfaceBuild;

// The chests menu of the bottom bar (menu 0): the chests owned of each level with a button to
// open one and one to buy one for gems, the chest pack, and the free chest of the chest video
// with its wait. An opened chest goes to the cards panel.
class UIChestPanel : public UIPanel {
public:
    static constexpr int ChestsMenu = 0;

    UICardsPanel* CardsPanel = nullptr;
    Button* WatchRevardedVideo = nullptr;
    Label* TimerText = nullptr;
    std::vector<Label*> ChestAmounts;
    std::vector<Button*> OpenButton;
    std::vector<Button*> BuyChestButton;
    std::vector<Label*> ChestPrices;
    Button* BuyChestsBunchButton = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void OpenChest(int id);
    void BuyChest(int id);
    void BuyChestsPack();
    void WatchRewardedVideo();

    // The menu in the bottom bar's drawer at index 0, with the cards view in the pop-up layer.
    static void CreatePrefab(InterfaceBuild& build);
};
