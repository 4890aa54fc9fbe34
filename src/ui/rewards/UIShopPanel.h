#pragma once

#include "ui/framework/UIPanel.h"

#include <string>
#include <vector>

class Button;
class Label;
struct InterfaceBuild;

// The shop: the gem packs and the bolts pack for real money, with the store's amounts and prices,
// and the gems video with its wait. Purchases go through the platform's store; the gems arrive
// when it completes them. Opened from the gem counter on the top bar.
class UIShopPanel : public UIPanel {
public:
    // The products on sale here, by product id: the four gem packs and the bolts pack (the
    // promotional pack has a panel of its own).
    static constexpr int OfferedProducts[] = {0, 1, 2, 3, 5};

    std::vector<Label*> GemAmounts;
    std::vector<Label*> GemCosts;
    Button* WatchRevardedVideo = nullptr;
    Label* TimerText = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void BuyGems(int id);
    void WatchVideoForGems();

    // "BUY $ " and the price with two decimals.
    static std::string PriceText(float price);

    // The panel over the scene, with its way in on the top bar's gem counter.
    static void CreatePrefab(InterfaceBuild& build);
};
