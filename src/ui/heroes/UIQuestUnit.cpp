/*
 * Draws one boat's row and passes its taps on. CreatePrefab stacks four bars in the same place and
 * wires their buttons to the row's methods, which call the panel with the row's Id. The row
 * decides nothing itself: the panel reads the state of the quest and pushes it in through
 * UpdateQuestUnit, which picks the bar to show. Id, Panel and the name are left for the caller to
 * fill in.
 */
#include "ui/heroes/UIQuestUnit.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/UIQuestsPanel.h"
#include "ui/meta/MetaPrefabs.h"

#include <string>

namespace {
// Four ticks to the second, as the quests count them.
constexpr int TicksPerSecond = 4;
} // namespace

// Panel is used unchecked here and in the two methods below, so it must be set before the row can
// be tapped.
void UIQuestUnit::SelectQuestUnit() {
    Panel->SelectQuestUnit(Id);
}

void UIQuestUnit::SpeedUpQuest() {
    Panel->SpeedUpQuest(Id);
}

void UIQuestUnit::CollectQuest() {
    Panel->CollectQuest(Id);
}

void UIQuestUnit::UpdateQuestUnit(bool unlocked, bool onQuest, bool questFinished, int speedUpCost,
                                  float questProgress, int TicksLeft) {
    // The four conditions exclude each other and cover every combination of flags, so one bar
    // shows at a time. A locked boat gets the inactive bar whatever the other two flags say.
    SendShipBar->SetActive(unlocked && !onQuest);
    SpeedUpBar->SetActive(unlocked && onQuest && !questFinished);
    CollectBar->SetActive(unlocked && onQuest && questFinished);
    InactvieBar->SetActive(!unlocked);
    if (!unlocked) {
        StatusText->Text = "Not in the fleet yet";
    } else if (!onQuest) {
        StatusText->Text = "At the pier";
    } else {
        StatusText->Text = questFinished ? "Back home!" : "Away on a quest";
    }
    // Without a quest these widgets keep their old values, which is harmless because the bar that
    // holds them is hidden; the caller may then pass zeros.
    if (onQuest) {
        QuestProgressSlider->SetValue(questProgress);
        // The integer division drops the part of a second: 10 ticks show as 2 seconds, and fewer
        // than 4 show as 0 while the quest is still under way.
        QuestTimeText->Text = TextFormatter::ToTime(static_cast<float>(TicksLeft / TicksPerSecond), false);
        SpeedUpCost->Text = TextFormatter::ToString(speedUpCost);
    }
}

UIQuestUnit& UIQuestUnit::CreatePrefab(GameObject& parent, int index, float width, int buildingsNeeded) {
    const std::string name = "Quest Unit " + std::to_string(index);
    // Rows are Height apart but one Gap shorter, which leaves the space between cards. Row 2
    // starts at 432.
    Image& card = UIPrefabs::Panel(parent, name,
                                   Rect{0, static_cast<float>(index) * Height, width, Height - UIStyle::Gap},
                                   UIStyle::RowTint, 32.0f);
    GameObject& object = card.gameObject();
    auto& row = object.AddComponent<UIQuestUnit>();
    // The six boat pictures repeat: index 5 takes boat_6 and index 6 takes boat_1 again.
    // UIQuestObjectAnimator picks the picture of the boat in the river by the same formula, so
    // change both together.
    const std::string boat = "art/harbour/boat_" + std::to_string(index % 6 + 1);
    UIPrefabs::Picture(object, name + " Boat", Rect{12, 24, 176, 144}, boat);
    const float textX = 200.0f;
    const float barWidth = width - textX - 16.0f;
    Label& title = UIPrefabs::Text(object, name + " Name", Rect{textX, 10, 420, 56}, "", UIStyle::BodySize,
                                   UIStyle::Text);
    title.Bold = true;
    title.Align = TextAlign::Left;
    row.NameText = &title;
    row.StatusText = &UIPrefabs::Text(object, name + " Status", Rect{textX, 62, 420, 44}, "",
                                      UIStyle::CaptionSize, UIStyle::SecondaryText);
    row.StatusText->Align = TextAlign::Left;

    // All four bars share this area and overlap, which works because UpdateQuestUnit leaves one of
    // them active.
    const Rect bars{textX, 0, barWidth, Height - UIStyle::Gap};
    row.SendShipBar = &UIPrefabs::Node(object, name + " SendShipBar", bars);
    UIPrefabs::TextButton(*row.SendShipBar, name + " Send", Rect{0, -16, 228, 144}, "Send", UIStyle::Action,
                          Anchor::BottomRight, UIStyle::NumberSize)
        .OnClick.Subscribe([&row] { row.SelectQuestUnit(); });

    row.SpeedUpBar = &UIPrefabs::Node(object, name + " SpeedUpBar", bars);
    GameObject& slider =
        UIPrefabs::Node(*row.SpeedUpBar, name + " Progress", Rect{0, 118, barWidth - 252, 56});
    // The slider's width leaves 252 units at the right: 228 for the button and 24 between the two.
    row.QuestProgressSlider = &slider.AddComponent<::Slider>();
    row.QuestProgressSlider->FillColor = UIStyle::Bolts;
    row.QuestProgressSlider->CornerRadius = 28.0f;
    row.QuestTimeText = &UIPrefabs::Text(slider, name + " Time", Rect{0, 0, 0, 0}, "", UIStyle::CaptionSize,
                                         UIStyle::Text, Anchor::Stretch);
    row.QuestTimeText->Bold = true;
    row.SpeedUpButton = &MetaPrefabs::IconButton(*row.SpeedUpBar, name + " SpeedUp", Rect{0, -16, 228, 144},
                                                 UIPrefabs::ResourcePicture(Gems), "", UIStyle::GemsDark,
                                                 Anchor::BottomRight);
    row.SpeedUpButton->OnClick.Subscribe([&row] { row.SpeedUpQuest(); });
    row.SpeedUpCost = &MetaPrefabs::ButtonLabel(*row.SpeedUpButton);

    row.CollectBar = &UIPrefabs::Node(object, name + " CollectBar", bars);
    UIPrefabs::TextButton(*row.CollectBar, name + " Collect", Rect{0, -16, 228, 144}, "Collect",
                          UIStyle::Action, Anchor::BottomRight, UIStyle::BodySize)
        .OnClick.Subscribe([&row] { row.CollectQuest(); });

    row.InactvieBar = &UIPrefabs::Node(object, name + " InactiveBar", bars);
    // This text is written once, from the count given at creation; UpdateQuestUnit just shows or
    // hides it.
    Label& waits = UIPrefabs::Text(*row.InactvieBar, name + " Waits", Rect{0, 110, barWidth, 64},
                                   "Joins with " + std::to_string(buildingsNeeded) +
                                       (buildingsNeeded == 1 ? " building" : " buildings"),
                                   UIStyle::BodySize, UIStyle::SecondaryText);
    waits.Align = TextAlign::Left;
    return row;
}
