/*
 * Lists the chests a player can open or buy and passes each tap on to the controllers. The store
 * controller supplies counts, prices and what can be bought, and RefreshObject copies these into
 * the widgets, so the panel keeps no amounts of its own. Opening and buying each end in
 * RefreshObject to show the new state. A chest that opens hands its cards to CardsPanel together
 * with its level. CreatePrefab fills the widget lists in level order, and the other methods depend
 * on that order.
 */
#include "ui/rewards/UIChestPanel.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/VideoRewardType.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIChestsController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"
#include "ui/menus/UIBottomPanel.h"
#include "ui/rewards/UICardsPanel.h"
#include "ui/rewards/UIChestLooks.h"
#include "ui/rewards/UIOfferRow.h"

#include <string>

void UIChestPanel::OpenPanel() {
    gameObject().SetActive(true);
    SetPanel();
    RefreshObject();
}

void UIChestPanel::ClosePanel() {
    gameObject().SetActive(false);
}

void UIChestPanel::RefreshObject() {
    const UIIAPStoreController& store = *UIIAPStoreController::Instance;
    // The four lists are parallel: CreatePrefab adds one entry to each per level, so i is valid in
    // all of them and doubles as the level.
    for (std::size_t i = 0; i < ChestAmounts.size(); ++i) {
        const int level = static_cast<int>(i);
        const int owned = store.ChestsAmount(level);
        OpenButton[i]->Interactable = owned > 0;
        BuyChestButton[i]->Interactable = store.CanBuyChest(level, 1);
        ChestAmounts[i]->Text = "x" + std::to_string(owned);
        ChestPrices[i]->Text = TextFormatter::ToStringFull(store.ChestPrice(level, 1));
    }
    UIOfferRow::DrawVideoOffer(VideoRewardType::ExtraChest, *WatchRevardedVideo, *TimerText);
    BuyChestsBunchButton->Interactable = store.CanBuyChestsPack();
}

void UIChestPanel::OpenChest(int id) {
    // When the controller returns no cards the cards panel stays closed. The id is also the chest
    // level, which picks the chest the cards panel shows.
    if (auto cards = UIChestsController::Instance->OpenChest(id)) {
        CardsPanel->OpenPanel(*cards, id);
    }
    // Runs whether or not the chest opened, so the count and the Open button follow the store in
    // both cases.
    RefreshObject();
}

void UIChestPanel::BuyChest(int id) {
    UIIAPStoreController::Instance->MakeChestPurchase(id, 1);
    RefreshObject();
}

void UIChestPanel::BuyChestsPack() {
    UIIAPStoreController::Instance->BuyChestsPack();
    RefreshObject();
}

// Unlike the buying methods, this one does not redraw the rows itself.
void UIChestPanel::WatchRewardedVideo() {
    // The video's chest goes to the first level.
    UIVideosController::Instance->WatchRewardedVideo(0, VideoRewardType::ExtraChest);
}

void UIChestPanel::CreatePrefab(InterfaceBuild& build) {
    // The rows live in the bottom bar's drawer, so the bottom panel must be built first. Without
    // it nothing is made, the cards panel included, and Manager.ChestPanel is not set.
    if (build.BottomPanel == nullptr || build.BottomPanel->MenuSheet == nullptr) {
        return;
    }
    GameObject& root =
        UIPrefabs::Node(*build.BottomPanel->MenuSheet, "ChestPanel", Rect{0, 0, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    auto& panel = root.AddComponent<UIChestPanel>();
    auto& title = UIPrefabs::Text(root, "ChestPanelTitle", Rect{0, 32, 900, 96}, "Chests", UIStyle::TitleSize,
                                  UIStyle::Text, Anchor::Top);
    title.Bold = true;

    // Buttons are placed from the right edge of the row inwards: Buy ends 20 short of the edge,
    // and Open sits one gap to its left.
    constexpr float RowWidth = 1080.0f - 2 * UIStyle::Margin;
    constexpr float RowHeight = 208.0f;
    constexpr float RowStep = RowHeight + 22.0f;
    constexpr float ButtonWidth = 240.0f;
    constexpr float ButtonY = (RowHeight - UIStyle::TouchTarget) * 0.5f;
    constexpr float BuyX = RowWidth - 20.0f - ButtonWidth;
    constexpr float OpenX = BuyX - UIStyle::Gap - ButtonWidth;
    // The store controller must exist by now, because the pack's size and price are read while the
    // rows are built.
    const UIIAPStoreController& store = *UIIAPStoreController::Instance;
    // Each row moves y down by 230, so the levels start at 150, 380 and 610, the pack at 840 and
    // the video at 1070.
    float y = 150.0f;
    for (int level = 0; level < UIChestLooks::Levels; ++level) {
        const std::string name = "ChestRow " + std::to_string(level);
        // The last argument is the width from OpenX to the row's right edge, two buttons, a gap
        // and the 20 margin, so the text ends before the Open button.
        UIOfferRow::Row row = UIOfferRow::Create(root, name, Rect{UIStyle::Margin, y, RowWidth, RowHeight},
                                                 UIChestLooks::Closed(level), UIChestLooks::Name(level), "",
                                                 2 * ButtonWidth + UIStyle::Gap + 20.0f);
        // The detail line carries the count, large.
        row.Detail.Text = "x0";
        row.Detail.FontSize = UIStyle::NumberSize;
        row.Detail.Bold = true;
        row.Detail.TextColor = UIStyle::Text;
        panel.ChestAmounts.push_back(&row.Detail);
        Button& open = UIPrefabs::TextButton(row.Object, "OpenChestButton " + std::to_string(level),
                                             Rect{OpenX, ButtonY, ButtonWidth, UIStyle::TouchTarget}, "Open",
                                             UIStyle::Action, Anchor::TopLeft, UIStyle::NumberSize);
        // level is captured by value because the loop variable is gone by the time of a click; the
        // panel is captured by reference.
        open.OnClick.Subscribe([&panel, level] { panel.OpenChest(level); });
        panel.OpenButton.push_back(&open);
        const std::string buyName = "BuyChestButton " + std::to_string(level);
        Button& buy = UIOfferRow::IconButton(row.Object, buyName,
                                             Rect{BuyX, ButtonY, ButtonWidth, UIStyle::TouchTarget},
                                             "art/icons/gems", "", UIStyle::Gems);
        buy.OnClick.Subscribe([&panel, level] { panel.BuyChest(level); });
        panel.BuyChestButton.push_back(&buy);
        // The price label is found by its name, the button's name plus "Label", and the result is
        // used unchecked. Renaming one without the other breaks this line.
        panel.ChestPrices.push_back(buy.gameObject().FindChild(buyName + "Label")->GetComponent<Label>());
        y += RowStep;
    }

    // The pack's count and price are written once, here. RefreshObject only updates whether its
    // button can be pressed.
    UIOfferRow::Row pack = UIOfferRow::Create(
        root, "ChestPackRow", Rect{UIStyle::Margin, y, RowWidth, RowHeight}, "art/chests/pack", "Chest pack",
        std::to_string(store.ChestsPackAmount()) + " wooden chests at once", ButtonWidth + 20.0f);
    Button& buyPack = UIOfferRow::IconButton(
        pack.Object, "BuyChestsBunchButton", Rect{BuyX, ButtonY, ButtonWidth, UIStyle::TouchTarget},
        "art/icons/gems", TextFormatter::ToStringFull(store.ChestsPackPrice()), UIStyle::Gems);
    buyPack.OnClick.Subscribe([&panel] { panel.BuyChestsPack(); });
    panel.BuyChestsBunchButton = &buyPack;
    y += RowStep;

    UIOfferRow::Row video = UIOfferRow::Create(
        root, "ChestVideoRow", Rect{UIStyle::Margin, y, RowWidth, RowHeight}, "art/chests/video",
        "Free chest", "Watch a short video for a wooden chest", ButtonWidth + 20.0f);
    Button& watch = UIOfferRow::IconButton(video.Object, "ChestVideoButton",
                                           Rect{BuyX, ButtonY, ButtonWidth, UIStyle::TouchTarget},
                                           "art/icons/video", "AD", UIStyle::Bolts);
    watch.OnClick.Subscribe([&panel] { panel.WatchRewardedVideo(); });
    panel.WatchRevardedVideo = &watch;
    // DrawVideoOffer later writes either "AD" or the remaining wait into this label.
    panel.TimerText = watch.gameObject().FindChild("ChestVideoButtonLabel")->GetComponent<Label>();

    panel.CardsPanel = &UICardsPanel::CreatePrefab(build);
    build.BottomPanel->SetMenu(UIChestPanel::ChestsMenu, panel);
    build.Manager.ChestPanel = &panel;
}
