/*
 * Builds the gem shop with its way in from the HUD, and fills in the figures whenever it opens.
 * CreatePrefab makes one row per entry of OfferedProducts, collecting their labels in GemAmounts
 * and GemCosts, and a last row for the video. OpenPanel later writes the store controller's
 * amounts and prices into those labels, so CreatePrefab has to run first. Taps go through the
 * panel to the store or videos controller, and closing hides the objects without destroying them.
 */
#include "ui/rewards/UIShopPanel.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "rewards/VideoRewardType.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"
#include "ui/rewards/UIOfferRow.h"

#include <array>
#include <cstdio>

namespace {

constexpr int BoltsProduct = 5;

struct ProductLook {
    const char* Picture;
    const char* Detail;
};

// The product id is used directly as the index, so it must lie in 0 to 5; there is no range check.
// Entry 4 has to stay although OfferedProducts skips it: without it, id 5 would no longer reach
// the bolts.
ProductLook LookOf(int id) {
    static constexpr std::array<ProductLook, 6> Looks = {{
        {"art/shop/gems_0", "A pouch of gems"},
        {"art/shop/gems_1", "A purse of gems"},
        {"art/shop/gems_2", "A chest of gems"},
        {"art/shop/gems_3", "A cartload of gems"},
        {"art/shop/gems_promo", "The offer of the day"},
        {"art/shop/bolts", "A crate of bolts for the upgrades"},
    }};
    return Looks[static_cast<std::size_t>(id)];
}

// The gem counter opens the shop, and a "+" beside it says so.
void AddShopEntry(InterfaceBuild& build, UIManager& manager) {
    GameObject* counter = build.HudLayer.FindChild("GemsLabel");
    // The HUD layer must already hold its gem counter when the shop is built. Without one the
    // panel still exists, but gets no button here.
    if (counter == nullptr) {
        return;
    }
    auto& button = counter->AddComponent<Button>();
    button.HitPadding = 32.0f;
    button.OnClick.Subscribe([&manager] { manager.OpenShopPanel(); });
    // On the bar itself, after its other buttons, so that it takes the taps where its touch
    // area meets the offer button's.
    const Rect gems = counter->GetComponent<RectTransform>()->Local;
    // Half the height difference centres the 52-unit button on the counter: a counter 60 high
    // would put it 4 below the counter's top. It starts 50 to the left, so it overlaps the
    // counter's edge by 2.
    Button& plus = UIPrefabs::TextButton(*counter->Parent(), "ShopButton",
                                         Rect{gems.X - 50, gems.Y + (gems.Height - 52) * 0.5f, 52, 52}, "+",
                                         UIStyle::Action, Anchor::TopLeft, UIStyle::CaptionSize);
    // Half of the 52-unit side, which turns the square into a circle; change both together.
    plus.gameObject().GetComponent<Image>()->CornerRadius = 26.0f;
    // A round button this small has no room for the caption's usual side margins.
    plus.gameObject().FindChild("ShopButtonLabel")->GetComponent<RectTransform>()->Local = Rect{0, 0, 0, 0};
    plus.HitPadding = 46.0f;
    plus.OnClick.Subscribe([&manager] { manager.OpenShopPanel(); });
}

} // namespace

// Two decimals are kept even for round prices, so 5 gives "BUY $ 5.00". The dollar sign is fixed,
// whatever currency the price is in.
std::string UIShopPanel::PriceText(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
    return std::string("BUY $ ") + text;
}

void UIShopPanel::OpenPanel() {
    SetPanel();
    gameObject().SetActive(true);
    const UIIAPStoreController& store = *UIIAPStoreController::Instance;
    // Both label lists run parallel to OfferedProducts, so i is a position and not a product id: i
    // = 4 is product 5. The figures are read again at each opening, not when the rows are built.
    for (std::size_t i = 0; i < GemAmounts.size(); ++i) {
        const int id = OfferedProducts[i];
        GemAmounts[i]->Text = TextFormatter::ToStringFull(store.GemsAmount(id));
        GemCosts[i]->Text = PriceText(store.GemsPrice(id));
    }
    RefreshObject();
}

void UIShopPanel::ClosePanel() {
    if (ActivePanel == this) {
        ClearPanel();
    }
    gameObject().SetActive(false);
}

void UIShopPanel::RefreshObject() {
    // Needs the button and label that CreatePrefab stores at its end. OpenPanel also ends here, so
    // the video row is up to date as soon as the shop shows.
    UIOfferRow::DrawVideoOffer(VideoRewardType::ExtraGems, *WatchRevardedVideo, *TimerText);
}

void UIShopPanel::BuyGems(int id) {
    UIIAPStoreController::Instance->MakeGemsPurchase(id);
}

void UIShopPanel::WatchVideoForGems() {
    UIVideosController::Instance->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
}

void UIShopPanel::CreatePrefab(InterfaceBuild& build) {
    constexpr float CardHeight = 1500.0f;
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "ShopPanel", Rect{0, 40, UIStyle::PanelWidth, CardHeight}, "Gem shop");
    auto& panel = modal.Root.AddComponent<UIShopPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::CardCloseButton(modal.Card, "ShopCloseButton").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });

    constexpr float RowX = 32.0f;
    constexpr float RowWidth = UIStyle::PanelWidth - 2 * RowX;
    constexpr float RowHeight = 196.0f;
    constexpr float RowStep = RowHeight + 20.0f;
    constexpr float ButtonWidth = 330.0f;
    constexpr float ButtonX = RowWidth - 20.0f - ButtonWidth;
    constexpr float ButtonY = (RowHeight - UIStyle::TouchTarget) * 0.5f;
    // Five products and the video make six rows, ending 28 + 5 * 216 + 196 = 1304 below the title
    // band. Of the card's 1500 that leaves 196 for the band and the bottom margin, so a seventh
    // row needs a taller card.
    float y = UIStyle::TitleBandHeight + 28.0f;
    for (const int id : OfferedProducts) {
        const std::string name = "ShopRow " + std::to_string(id);
        const ProductLook look = LookOf(id);
        UIOfferRow::Row row = UIOfferRow::Create(modal.Card, name, Rect{RowX, y, RowWidth, RowHeight},
                                                 look.Picture, "", look.Detail, ButtonWidth + 20.0f);
        row.Title.FontSize = UIStyle::NumberSize;
        row.Title.TextColor = id == BoltsProduct ? UIStyle::Text : UIStyle::GemsDark;
        panel.GemAmounts.push_back(&row.Title);
        Button& buy = UIPrefabs::TextButton(row.Object, "BuyGemsButton " + std::to_string(id),
                                            Rect{ButtonX, ButtonY, ButtonWidth, UIStyle::TouchTarget}, "",
                                            UIStyle::Action, Anchor::TopLeft, UIStyle::BodySize);
        // The id is captured by value because the loop variable is gone by the time of a tap. The
        // panel is captured by reference and has to outlive the button's handler.
        buy.OnClick.Subscribe([&panel, id] { panel.BuyGems(id); });
        // The caption is looked up by the button's name plus "Label", and the result is used
        // unchecked, so a renamed button needs the same change here. It starts empty and gets its
        // price in OpenPanel.
        panel.GemCosts.push_back(buy.gameObject()
                                     .FindChild("BuyGemsButton " + std::to_string(id) + "Label")
                                     ->GetComponent<Label>());
        y += RowStep;
    }
    UIOfferRow::Row video = UIOfferRow::Create(modal.Card, "ShopVideoRow", Rect{RowX, y, RowWidth, RowHeight},
                                               "art/shop/gems_video", "Free gems",
                                               "A short video, a few gems", ButtonWidth + 20.0f);
    Button& watch = UIOfferRow::IconButton(video.Object, "ShopVideoButton",
                                           Rect{ButtonX, ButtonY, ButtonWidth, UIStyle::TouchTarget},
                                           "art/icons/video", "AD", UIStyle::Bolts);
    watch.OnClick.Subscribe([&panel] { panel.WatchVideoForGems(); });
    panel.WatchRevardedVideo = &watch;
    panel.TimerText = watch.gameObject().FindChild("ShopVideoButtonLabel")->GetComponent<Label>();

    build.Manager.ShopPanel = &panel;
    AddShopEntry(build, build.Manager);
}
