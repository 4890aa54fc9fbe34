#pragma once

#include "ui/framework/UIPanel.h"

class Label;
struct InterfaceBuild;

// The promotional gem pack, offered on the promotion's day: the root opens it by itself once per
// start of the game, and the top bar's offer button opens it for the whole day. Closing it or
// buying from it ends the pop-up for this start.
class UIPromoPanel : public UIPanel {
public:
    static constexpr int PromoProduct = 4;

    Label* OfferText = nullptr;
    Label* PriceText = nullptr;

    void OpenPanel() override;
    void BuyPromoInnap();
    void ClosePanel() override;
    void RefreshObject() override {}

    // The panel over the scene, handed to the root, with the top bar's offer button wired to it.
    static void CreatePrefab(InterfaceBuild& build);
};
