/*
 * Builds and redraws a scrolling list with one row per achievement id, and counts the rewards
 * waiting to be taken. CreateBars makes the rows once, from Start or from the first successful
 * OpenPanel, whichever comes first, and _created stops the other from making them again.
 * RefreshObject then redraws the rows from UIAchivementsController and fits the card around those
 * shown. Collecting goes straight to the controller, so the rows catch up at the next
 * RefreshObject. The controller's Instance must exist before rows are made, refreshed, collected
 * or counted.
 */
#include "ui/meta/UIAchivementsPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollList.h"
#include "meta/AchivementData.h"
#include "meta/AchivementsManager.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIAchivementsController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/meta/MetaPrefabs.h"
#include "ui/meta/UIAchivement.h"

#include <algorithm>

namespace {

constexpr float ListTop = 184.0f;
constexpr float ListHeight = 5.0f * UIAchivement::Height;
constexpr float ListBottom = 40.0f;
constexpr float CardHeight = ListTop + ListHeight + ListBottom;
// An endless ladder with no step between goals would count for ever.
constexpr int MostStepsCounted = 99;

} // namespace

void UIAchivementsPanel::Start() {
    CreateBars();
}

void UIAchivementsPanel::CreateBars() {
    if (_created) {
        return;
    }
    // Set before the RefreshObject call at the end, which does nothing while this is false.
    _created = true;
    const UIAchivementsController& achivements = *UIAchivementsController::Instance;
    for (int id = 0; id < achivements.AchivementsAmount(); ++id) {
        const AchivementData* data = achivements.AchivementData(id);
        UIAchivement& row = UIAchivement::CreatePrefab(*ListParent, id, ListWidth);
        // Added even when the id has no data, because RefreshObject takes a row's index in this
        // vector as its achievement id. Skipping one would shift every later row.
        AchivementBars.push_back(&row);
        if (data != nullptr) {
            row.SetAchivement(data->Image, data->Title, data->Description, *this, id,
                              AchivementsManager::CurrentReward(*data).value_or(0.0));
        }
    }
    RefreshObject();
}

void UIAchivementsPanel::OpenPanel() {
    if (!MetaPrefabs::OpenModal(*this)) {
        return;
    }
    // Rows are made when the panel first shows; draw them at once rather than at the next refresh.
    CreateBars();
    // On the first open CreateBars has already drawn the rows; on later ones it returns at once,
    // and this call brings them up to date.
    RefreshObject();
}

void UIAchivementsPanel::ClosePanel() {
    MetaPrefabs::CloseModal(*this);
}

void UIAchivementsPanel::RefreshObject() {
    if (!_created) {
        return;
    }
    const UIAchivementsController& achivements = *UIAchivementsController::Instance;
    currentHeight = 0.0f;
    for (std::size_t i = 0; i < AchivementBars.size(); ++i) {
        const int id = static_cast<int>(i);
        UIAchivement& row = *AchivementBars[i];
        achivementData = achivements.AchivementData(id);
        if (achivementData == nullptr) {
            // A row without data takes no room: the continue skips the height added below.
            row.UpdateAchivement(0.0, 0.0, false, 0, false);
            continue;
        }
        row.UpdateAchivement(achivementData->CurrentPoints,
                             AchivementsManager::CurrentGoal(*achivementData).value_or(0.0),
                             achivements.CanCollect(id), achivementData->Level, achivements.CanShow(id));
        // Rows stay in id order; the column closes up over hidden ones.
        row.Order = id;
        // With ids 0, 1 and 2 and row 1 hidden, row 0 lies at Y 0, row 2 at one Height, and the
        // column ends two Heights tall.
        if (row.IsShown) {
            row.gameObject().GetComponent<RectTransform>()->Local.Y = currentHeight;
            currentHeight += UIAchivement::Height;
        }
    }
    // Comparing floats exactly works here, since the same number of shown rows adds up to the same
    // sum. The layout is left alone until that number changes.
    if (currentHeight != height) {
        height = currentHeight;
        ListRect->Local.Width = ListWidth;
        // The card grows with the rows shown, up to five; more scroll.
        const float shown = std::clamp(height, UIAchivement::Height, ListHeight);
        // Three rows give a viewport of 3 * Height. Eight rows stop at 5 * Height, while the
        // content below still gets the full 8 * Height, and the difference is what scrolls.
        List->gameObject().GetComponent<RectTransform>()->Local.Height = shown;
        CardRect->Local.Height = ListTop + shown + ListBottom;
        List->SetContentHeight(height);
    }
}

void UIAchivementsPanel::CollectAchivement(int id) {
    UIAchivementsController::Instance->CollectAchivement(id);
}

int UIAchivementsPanel::CollectableSteps() {
    const UIAchivementsController& achivements = *UIAchivementsController::Instance;
    int steps = 0;
    for (int id = 0; id < achivements.AchivementsAmount(); ++id) {
        const AchivementData* data = achivements.AchivementData(id);
        if (data == nullptr || !achivements.CanShow(id)) {
            continue;
        }
        // Walk up the ladder as collecting would, on a copy.
        AchivementData ahead = *data;
        // With 120 points and successive goals of 50, 100 and 200, each with a reward, two steps
        // are counted. Points are not spent, and Level and CollectedIndex rise together, so the
        // gap between them stays as it began. The cap holds for each achievement, not for the
        // total.
        for (int step = 0; step < MostStepsCounted; ++step) {
            const auto goal = AchivementsManager::CurrentGoal(ahead);
            if (!goal || !AchivementsManager::CurrentReward(ahead) || ahead.CurrentPoints < *goal ||
                ahead.CollectedIndex >= ahead.Level) {
                break;
            }
            ++steps;
            ++ahead.Level;
            ++ahead.CollectedIndex;
        }
    }
    return steps;
}

UIAchivementsPanel& UIAchivementsPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "AchivementsPanel", Rect{0, 0, UIStyle::PanelWidth, CardHeight}, "Achievements");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UIAchivementsPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::CardCloseButton(card, "AchivementsCloseButton").OnClick.Subscribe([&panel] {
        panel.ClosePanel();
    });
    GameObject& viewport =
        UIPrefabs::Node(card, "AchivementsList", Rect{0, ListTop, ListWidth, ListHeight}, Anchor::Top);
    panel.List = &viewport.AddComponent<ScrollList>();
    // Starts with no height; RefreshObject sets the real one. Rows are parented to this node
    // rather than to the viewport, so that they move with the scrolling.
    GameObject& content = UIPrefabs::Node(viewport, "AchivementsListContent", Rect{0, 0, ListWidth, 0});
    panel.List->Content = &content;
    panel.ListParent = &content;
    panel.ListRect = content.GetComponent<RectTransform>();
    panel.CardRect = card.GetComponent<RectTransform>();
    return panel;
}
