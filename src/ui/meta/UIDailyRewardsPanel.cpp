/*
 * Lays out a calendar of gifts as a grid of boxes and collects the day that is ready. OpenPanel
 * stores the controller's rewards in rewardsData and sets up the boxes; RefreshObject redraws from
 * that stored list, so a changed list shows at the next open. Which boxes are open, collected or
 * ready is worked out on each draw from DailyRewardIndex, the position of the next day to collect,
 * with all earlier ones taken. A tap on the ready box and closing the panel both end in the
 * controller's CollectDailyReward.
 */
#include "ui/meta/UIDailyRewardsPanel.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "meta/DailyRewardsManager.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIDailyRewardsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/meta/MetaPrefabs.h"
#include "ui/meta/UIDailyReward.h"

#include <algorithm>
#include <string>

namespace {

constexpr int Boxes = DailyRewardsManager::CalendarDays;
constexpr float BoxGap = 16.0f;
constexpr float GridTop = 280.0f;
// Five boxes of 160 with four gaps of 16 between them make 864.
constexpr float GridWidth =
    UIDailyRewardsPanel::Columns * UIDailyReward::Width + (UIDailyRewardsPanel::Columns - 1) * BoxGap;
// Rounds up, so a part-filled last row still gets its height: 20 boxes give 24 / 5 = 4 rows, and
// 21 would give 5.
constexpr int Rows = (Boxes + UIDailyRewardsPanel::Columns - 1) / UIDailyRewardsPanel::Columns;
constexpr float GridHeight = Rows * UIDailyReward::Height + (Rows - 1) * BoxGap;
constexpr float ButtonTop = GridTop + GridHeight + 40.0f;
constexpr float CardHeight = ButtonTop + 168.0f + 48.0f;

} // namespace

void UIDailyRewardsPanel::OpenPanel() {
    if (!CanOpen()) {
        return;
    }
    const UIDailyRewardsController& daily = *UIDailyRewardsController::Instance;
    rewardsData = daily.GetDailyRewards();
    // Boxes and rewards can differ in number. Boxes beyond the rewards are hidden, and rewards
    // beyond the boxes are not drawn.
    const std::size_t shown = std::min(RewardBoxes.size(), rewardsData.size());
    for (std::size_t i = 0; i < RewardBoxes.size(); ++i) {
        RewardBoxes[i]->gameObject().SetActive(i < shown);
    }
    for (std::size_t i = 0; i < shown; ++i) {
        const int index = static_cast<int>(i);
        RewardBoxes[i]->SetBox(rewardsData[i], *this, index + 1, IsActive(index), Collected(index),
                               CanCollect(index));
    }
    UpdateTexts();
    MetaPrefabs::OpenModal(*this);
}

// The dim, the corner button and the large bottom button all lead here, so the bottom one needs no
// collecting code of its own even when it reads "Collect".
void UIDailyRewardsPanel::ClosePanel() {
    // Closing takes a day that is ready, as the player expects of a gift shown to them.
    UIDailyRewardsController::Instance->CollectDailyReward();
    MetaPrefabs::CloseModal(*this);
}

void UIDailyRewardsPanel::RefreshObject() {
    // Before the first open rewardsData is empty, so no box is touched and only the texts are
    // written.
    const std::size_t shown = std::min(RewardBoxes.size(), rewardsData.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const int index = static_cast<int>(i);
        RewardBoxes[i]->UpdateBox(rewardsData[i], IsActive(index), Collected(index), CanCollect(index));
    }
    UpdateTexts();
}

void UIDailyRewardsPanel::CollectReward() {
    UIDailyRewardsController::Instance->CollectDailyReward();
    RefreshObject();
}

bool UIDailyRewardsPanel::IsActive(int index) const {
    const int current = UIDailyRewardsController::Instance->DailyRewardIndex();
    // The division drops the remainder to find the start of the current block. At index 7 the
    // limit is 5 + 5 = 10, so positions 0 to 9 are open. Collecting the fifth day moves the index
    // to 5 and opens the second block at once.
    return index < (current / BlockSize) * BlockSize + BlockSize;
}

bool UIDailyRewardsPanel::Collected(int index) const {
    return index < UIDailyRewardsController::Instance->DailyRewardIndex();
}

bool UIDailyRewardsPanel::CanCollect(int index) const {
    const UIDailyRewardsController& daily = *UIDailyRewardsController::Instance;
    return index == daily.DailyRewardIndex() && daily.CanCollectDailyReward();
}

void UIDailyRewardsPanel::UpdateTexts() {
    const UIDailyRewardsController& daily = *UIDailyRewardsController::Instance;
    const int current = daily.DailyRewardIndex();
    // Tested first, because past the last box there is no next day to name or to count down to.
    if (current >= Boxes) {
        NextRewardText->Text = "Every gift collected. Well done!";
    } else if (daily.CanCollectDailyReward()) {
        NextRewardText->Text = "Day " + std::to_string(current + 1) + " is ready: tap it!";
    } else {
        NextRewardText->Text = "Next gift in " + TextFormatter::ToTime(daily.TimeToNextDailyReward(), true);
    }
    // Names what the button will do, since ClosePanel also collects a day that is ready.
    CloseText->Text = daily.CanCollectDailyReward() ? "Collect" : "Close";
}

UIDailyRewardsPanel& UIDailyRewardsPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "DailyRewardsPanel", Rect{0, 0, UIStyle::PanelWidth, CardHeight}, "Daily gifts");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UIDailyRewardsPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::CardCloseButton(card, "DailyRewardsCloseButton").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });
    panel.NextRewardText = &UIPrefabs::Text(card, "DailyRewardsNextText", Rect{0, 184, GridWidth, 72}, "",
                                            UIStyle::BodySize, UIStyle::Text, Anchor::Top);
    panel.NextRewardText->Bold = true;
    // Box positions run from the card's left edge, so half of the spare width goes before the
    // first column to centre the grid.
    const float left = (UIStyle::PanelWidth - GridWidth) * 0.5f;
    for (int i = 0; i < Boxes; ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        // Boxes fill row by row. Box 7 falls in column 2 of row 1, at left + 352 across and 280 +
        // 216 = 496 down.
        panel.RewardBoxes.push_back(&UIDailyReward::CreatePrefab(
            card, i, left + static_cast<float>(column) * (UIDailyReward::Width + BoxGap),
            GridTop + static_cast<float>(row) * (UIDailyReward::Height + BoxGap)));
    }
    Button& close = UIPrefabs::TextButton(card, "DailyRewardsCollectButton", Rect{0, ButtonTop, 520, 168},
                                          "Collect", UIStyle::Action, Anchor::Top, UIStyle::NumberSize);
    close.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    panel.CloseText = &MetaPrefabs::ButtonLabel(close);
    build.Manager.DailyRewardsPanel = &panel;
    return panel;
}
