/*
 * Presents one gem product as a pop-up and sends the player's answer to the store controller.
 * OpenPanel takes the register and fills in the texts. Buying and declining both report
 * PromoClosed, clear the register and hide the panel. CreatePrefab builds the pop-up and connects
 * it to the manager.
 */
#include "ui/rewards/UIPromoPanel.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/rewards/UIShopPanel.h"

void UIPromoPanel::OpenPanel() {
    SetPanel();
    gameObject().SetActive(true);
    const UIIAPStoreController& store = *UIIAPStoreController::Instance;
    // The labels are built empty and filled on each opening, so they show the store's current
    // amount and price.
    OfferText->Text = TextFormatter::ToStringFull(store.GemsAmount(PromoProduct)) +
                      " gems at a price you will not see again soon. Today only!";
    PriceText->Text = UIShopPanel::PriceText(store.GemsPrice(PromoProduct));
}

void UIPromoPanel::BuyPromoInnap() {
    UIIAPStoreController& store = *UIIAPStoreController::Instance;
    // The promotion is reported closed before the purchase starts, and no result is examined here:
    // the panel closes however the purchase turns out.
    store.PromoClosed();
    store.MakeGemsPurchase(PromoProduct);
    ClearPanel();
    gameObject().SetActive(false);
}

void UIPromoPanel::ClosePanel() {
    UIIAPStoreController::Instance->PromoClosed();
    ClearPanel();
    gameObject().SetActive(false);
}

void UIPromoPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "PromoPanel", Rect{0, 0, UIStyle::PanelWidth, 1240}, "Offer of the day");
    auto& panel = modal.Root.AddComponent<UIPromoPanel>();
    GameObject& card = modal.Card;
    UIPrefabs::CardCloseButton(card, "PromoCloseButton").OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::Picture(card, "PromoBanner", Rect{0, UIStyle::TitleBandHeight + 24, 880, 520},
                       "art/shop/promo_banner", Anchor::Top);
    panel.OfferText = &UIPrefabs::TextRow(card, "PromoText", Rect{40, 730, 880, 220}, "");
    panel.OfferText->Align = TextAlign::Center;
    // This button and the buy button share a line: 40 to 340, a gap of 24, then 364 to 920, which
    // is also where the text above ends.
    UIPrefabs::TextButton(card, "PromoNotNowButton", Rect{40, 1000, 300, 168}, "No thanks",
                          UIStyle::SecondaryText, Anchor::TopLeft, UIStyle::BodySize)
        .OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    Button& buy = UIPrefabs::TextButton(card, "PromoBuyButton", Rect{364, 1000, 556, 168}, "",
                                        UIStyle::Action, Anchor::TopLeft, UIStyle::NumberSize);
    buy.OnClick.Subscribe([&panel] { panel.BuyPromoInnap(); });
    panel.PriceText = buy.gameObject().FindChild("PromoBuyButtonLabel")->GetComponent<Label>();

    build.Manager.PromoPanel = &panel;
    // The top bar's offer button, shown all day while the offer is on.
    if (GameObject* offer = build.HudLayer.FindChild("ShowPromoPanelButton")) {
        UIManager& manager = build.Manager;
        offer->GetComponent<Button>()->OnClick.Subscribe([&manager] { manager.OpenPromoPanel(); });
    }
}
