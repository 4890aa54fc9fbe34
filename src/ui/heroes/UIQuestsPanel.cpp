/*
 * Runs the harbour dialog as three views in one card: the list of boats, the choice of a quest and
 * the reward. Sending a boat goes from its row through SelectQuestUnit, which remembers the boat,
 * to a quest button and StartQuest, which pairs the two and returns to the list. Collecting goes
 * from the row to the reward view and back. Quest state lives in UIQuestsController; the panel
 * asks it again on each redraw and keeps just the selected boat, where 0 means none.
 */
#include "ui/heroes/UIQuestsPanel.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/QuestsManager.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIQuestsController.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/UIQuest.h"
#include "ui/heroes/UIQuestUnit.h"
#include "ui/meta/MetaPrefabs.h"

#include <algorithm>
#include <string>

namespace {

constexpr float Inner = UIStyle::PanelWidth - 96.0f;
constexpr float ViewTop = 184.0f;
constexpr int MostRows = 6;
// The card is sized for six full rows whatever the number of boats: 6 * 216 = 1296 for the view,
// and 184 + 1296 + 32 = 1512 for the card.
constexpr float ViewHeight = MostRows * UIQuestUnit::Height;
constexpr float CardHeight = ViewTop + ViewHeight + 32.0f;
// Buttons are 152 high, so this step leaves 24 between them. The sixth starts at 96 + 5 * 176 =
// 976 and ends at 1128, just above the 152 high back button at the bottom of the 1296 high view. A
// larger step or a seventh quest would run into it.
constexpr float QuestStep = 176.0f;
constexpr int ChestLevels = 3;

UIQuest& QuestButton(GameObject& parent, int index, const QuestData& quest, UIQuestsPanel& panel) {
    const std::string name = "Quest " + std::to_string(index);
    Button& button =
        UIPrefabs::TextButton(parent, name, Rect{0, 96 + static_cast<float>(index) * QuestStep, Inner, 152},
                              "", UIStyle::Card, Anchor::TopLeft);
    GameObject& object = button.gameObject();
    object.GetComponent<Image>()->Outline = UIStyle::CardBorder;
    auto& choice = object.AddComponent<UIQuest>();
    choice.Id = quest.ID;
    choice.Panel = &panel;
    // The button is created with an empty caption, and its own label then serves as the quest's
    // name.
    choice.NameText = &MetaPrefabs::ButtonLabel(button);
    choice.NameText->Text = quest.Name;
    choice.NameText->TextColor = UIStyle::Text;
    choice.NameText->Align = TextAlign::Left;
    choice.NameText->gameObject().GetComponent<RectTransform>()->Local = Rect{32, 8, 324, 72};
    UIPrefabs::Picture(object, name + " Timer", Rect{-236, -34, 72, 72}, "art/icons/timer", Anchor::Right);
    choice.TimeText = &UIPrefabs::Text(object, name + " Time", Rect{-24, -34, 200, 72}, "", UIStyle::BodySize,
                                       UIStyle::Text, Anchor::Right);
    choice.RewardsText = &UIPrefabs::Text(object, name + " Rewards", Rect{32, 84, 32, 12}, "",
                                          UIStyle::CaptionSize, UIStyle::SecondaryText, Anchor::Stretch);
    choice.RewardsText->Align = TextAlign::Left;
    choice.RewardsText->ShrinkToFit = true;
    choice.TimeText->Bold = true;
    choice.TimeText->Align = TextAlign::Left;
    // The quest's authored length; the quest-speed upgrades take some of it off.
    choice.TimeText->Text = TextFormatter::TicksToTime(quest.TimeToComplete, true);
    button.OnClick.Subscribe([&choice] { choice.StartQuest(); });
    return choice;
}

} // namespace

// Does nothing when CanOpen refuses. Otherwise it starts on the list of boats, whichever view was
// showing when the panel was last closed.
void UIQuestsPanel::OpenPanel() {
    if (!CanOpen()) {
        return;
    }
    for (UIQuest* quest : UIQuests) {
        quest->Panel = this;
    }
    for (UIQuestUnit* unit : UIQuestUnits) {
        unit->Panel = this;
    }
    SetPanel();
    gameObject().SetActive(true);
    ShowView(QuestUnitsPanel);
    UpdateQuestUnits();
}

void UIQuestsPanel::ClosePanel() {
    // Forgets the chosen boat, so a choice abandoned by closing cannot carry over to the next
    // opening.
    selectedQuestUnit = 0;
    MetaPrefabs::CloseModal(*this);
}

void UIQuestsPanel::RefreshObject() {
    UpdateQuestUnits();
    // The reward texts are redrawn just while the choice is on screen; SelectQuestUnit brings them
    // up to date before showing it. The reward view is left alone, so a refresh does not disturb a
    // reward being shown.
    if (QuestsPanel->ActiveSelf()) {
        UpdateQuestRewards();
    }
}

void UIQuestsPanel::UpdateQuestRewards() {
    const UIQuestsController& quests = *UIQuestsController::Instance;
    for (UIQuest* quest : UIQuests) {
        const std::string gold = TextFormatter::ToCurrency(quests.GoldReward(quest->Id));
        // Character points are promised just while the controller can still give them. With 1
        // point the line reads "1 character point, a chest or" and the gold; without them it
        // starts at the chest.
        if (!quests.CanRewardCharacter()) {
            quest->RewardsText->Text = "A chest or " + gold;
            continue;
        }
        const int points = quests.CharacterPointsReward(quest->Id);
        quest->RewardsText->Text = std::to_string(points) +
                                   (points == 1 ? " character point" : " character points") +
                                   ", a chest or " + gold;
    }
}

// Compares pointers, so `view` must be one of the three views; any other value would hide them
// all.
void UIQuestsPanel::ShowView(GameObject* view) {
    QuestUnitsPanel->SetActive(view == QuestUnitsPanel);
    QuestsPanel->SetActive(view == QuestsPanel);
    RewardPanel->SetActive(view == RewardPanel);
}

void UIQuestsPanel::UpdateQuestUnits() {
    const UIQuestsController& quests = *UIQuestsController::Instance;
    for (std::size_t i = 0; i < UIQuestUnits.size(); ++i) {
        UIQuestUnit& row = *UIQuestUnits[i];
        const int id = row.Id;
        updatedId = id;
        const bool onQuest = quests.IsOnQuest(id);
        const bool unlocked = quests.QuestUnitUnlocked(id);
        if (onQuest) {
            // Cost, progress and time left are asked for just while a quest exists. For a boat
            // without one the zeros below are placeholders that the row does not read.
            row.UpdateQuestUnit(unlocked, true, quests.QuestFinished(id), quests.CostToSpeedUp(id),
                                quests.QuestProgress(id), quests.TicksLeftToFinish(id));
            // SpeedupButton runs parallel to UIQuestUnits, so the row's position finds its button;
            // the size check covers a shorter list.
            if (i < SpeedupButton.size()) {
                SpeedupButton[i]->Interactable = quests.CanSpeedUpQuest(id);
            }
        } else {
            row.UpdateQuestUnit(unlocked, false, false, 0, 0.0f, 0);
        }
    }
}

void UIQuestsPanel::SelectQuestUnit(int id) {
    // The choice has to be stored before the view changes, because StartQuest gets just the
    // quest's id from the button. As 0 stands for no boat, a unit's ID must not be 0.
    selectedQuestUnit = id;
    ChoiceText->Text = "Where shall " + UIQuestsController::Instance->QuestUnitName(id) + " sail?";
    UpdateQuestRewards();
    ShowView(QuestsPanel);
}

void UIQuestsPanel::GoBackToUnitSelection() {
    selectedQuestUnit = 0;
    ShowView(QuestUnitsPanel);
    UpdateQuestUnits();
}

void UIQuestsPanel::StartQuest(int questId) {
    // With no boat selected nothing is started, but the panel still returns to the list, which
    // clears the selection and redraws the rows from the controller's state.
    if (selectedQuestUnit != 0) {
        UIQuestsController::Instance->StartQuest(selectedQuestUnit, questId);
    }
    GoBackToUnitSelection();
}

void UIQuestsPanel::SpeedUpQuest(int id) {
    UIQuestsController::Instance->SpeedUpQuest(id);
    UpdateQuestUnits();
}

void UIQuestsPanel::CollectQuest(int id) {
    // The quest is collected before anything is shown; the rest of the method just presents the
    // result. The rows are redrawn when the reward view is left.
    const QuestReward reward = UIQuestsController::Instance->CollectQuest(id);
    // A negative Index would turn into a huge number as an unsigned one, so it is raised to 0
    // first. The character case uses the Index as it came.
    const auto index = static_cast<std::size_t>(std::max(reward.Index, 0));
    Picture picture;
    switch (reward.RewardType) {
    case QuestRewardType::Resource:
        // An index past the end of the list gives an empty Picture instead of reading outside it.
        picture = index < RewardResourceImages.size() ? RewardResourceImages[index] : Picture{};
        RewardNameText->Text = "Gold";
        break;
    case QuestRewardType::Character:
        picture = UICharactersController::Instance->CharacterImage(reward.Index);
        RewardNameText->Text = "Unlock points for " + UICharactersController::Instance->Name(reward.Index);
        break;
    case QuestRewardType::Chest:
        picture = index < RewardCharacterImages.size() ? RewardCharacterImages[index] : Picture{};
        RewardNameText->Text = "A chest to open";
        break;
    }
    RewardImage->Sprite = picture;
    RewardText->Text = "+ " + TextFormatter::ToString(reward.RewardAmount);
    ShowView(RewardPanel);
}

void UIQuestsPanel::CloseRewardPanel() {
    ShowView(QuestUnitsPanel);
    // Collecting did not redraw the list itself, so the collected boat's row is brought up to date
    // here.
    UpdateQuestUnits();
}

// UIQuestsController::Instance must exist and know its boats and quests before this runs, since
// the rows and buttons are built from its lists once, here. Later redraws change their contents,
// not their number.
UIQuestsPanel& UIQuestsPanel::CreatePrefab(InterfaceBuild& build) {
    const UIPrefabs::Modal modal = UIPrefabs::ModalPanel(
        build.PanelLayer, "QuestsPanel", Rect{0, 0, UIStyle::PanelWidth, CardHeight}, "Harbour");
    GameObject& card = modal.Card;
    auto& panel = modal.Root.AddComponent<UIQuestsPanel>();
    modal.Dim.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    UIPrefabs::CardCloseButton(card, "QuestsCloseButton").OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    // Filled in the order of the resource numbers, so that a reward's Index picks its picture
    // directly.
    for (int resource = 0; resource < ResourceKindCount; ++resource) {
        panel.RewardResourceImages.emplace_back(UIPrefabs::ResourcePicture(resource));
    }
    // Three entries with the same picture: chest rewards with Index 0 to 2 look alike.
    panel.RewardCharacterImages.assign(ChestLevels, Picture("art/icons/chests"));
    const Rect view{48, ViewTop, Inner, ViewHeight};
    const UIQuestsController& quests = *UIQuestsController::Instance;

    panel.QuestUnitsPanel = &UIPrefabs::Node(card, "QuestUnitsPanel", view);
    const auto& units = quests.QuestUnits();
    // Boats past the sixth get no row, as the view has no room for them; the quests below are cut
    // off the same way.
    for (std::size_t i = 0; i < units.size() && i < static_cast<std::size_t>(MostRows); ++i) {
        // The number of buildings goes by the boat's position in the list, not by its ID.
        UIQuestUnit& row = UIQuestUnit::CreatePrefab(*panel.QuestUnitsPanel, static_cast<int>(i), Inner,
                                                     QuestsManager::BuildingsNeededForUnit(i));
        row.Id = units[i].ID;
        row.Panel = &panel;
        row.NameText->Text = units[i].Name;
        panel.UIQuestUnits.push_back(&row);
        // Pushed together with the row to keep both lists in step for UpdateQuestUnits.
        panel.SpeedupButton.push_back(row.SpeedUpButton);
    }

    panel.QuestsPanel = &UIPrefabs::Node(card, "QuestsChoicePanel", view);
    panel.ChoiceText = &UIPrefabs::Text(*panel.QuestsPanel, "QuestsChoiceText", Rect{0, 0, Inner, 72}, "",
                                        UIStyle::BodySize, UIStyle::Text);
    panel.ChoiceText->Bold = true;
    const auto& all = quests.Quests();
    for (std::size_t i = 0; i < all.size() && i < static_cast<std::size_t>(MostRows); ++i) {
        panel.UIQuests.push_back(&QuestButton(*panel.QuestsPanel, static_cast<int>(i), all[i], panel));
    }
    UIPrefabs::TextButton(*panel.QuestsPanel, "QuestsBackButton", Rect{0, 0, 400, 152}, "Back",
                          UIStyle::SecondaryText, Anchor::Bottom, UIStyle::NumberSize)
        .OnClick.Subscribe([&panel] { panel.GoBackToUnitSelection(); });

    panel.RewardPanel = &UIPrefabs::Node(card, "QuestRewardPanel", view);
    UIPrefabs::Text(*panel.RewardPanel, "QuestRewardCaption", Rect{0, 120, Inner, 80},
                    "The crew brought back", UIStyle::BodySize, UIStyle::SecondaryText);
    Image& glow = UIPrefabs::Panel(*panel.RewardPanel, "QuestRewardGlow", Rect{0, 240, 440, 440},
                                   Color::Hex(0xFFE3A8), 220.0f, Anchor::Top);
    panel.RewardImage =
        &UIPrefabs::Picture(glow.gameObject(), "QuestRewardImage", Rect{0, 0, 340, 340}, "", Anchor::Center);
    panel.RewardText = &UIPrefabs::Text(*panel.RewardPanel, "QuestRewardText", Rect{0, 720, Inner, 120}, "",
                                        UIStyle::TitleSize * 1.4f, UIStyle::Text);
    panel.RewardText->Bold = true;
    panel.RewardNameText = &UIPrefabs::Text(*panel.RewardPanel, "QuestRewardName", Rect{0, 848, Inner, 72},
                                            "", UIStyle::BodySize, UIStyle::Text);
    panel.RewardNameText->Bold = true;
    panel.RewardNameText->ShrinkToFit = true;
    UIPrefabs::TextButton(*panel.RewardPanel, "QuestRewardOkButton", Rect{0, -40, 520, 168}, "Hooray!",
                          UIStyle::Action, Anchor::Bottom, UIStyle::NumberSize)
        .OnClick.Subscribe([&panel] { panel.CloseRewardPanel(); });
    // The three views lie on top of each other, so the other two are hidden and the list of boats
    // is left showing.
    panel.QuestsPanel->SetActive(false);
    panel.RewardPanel->SetActive(false);
    build.Manager.QuestPanel = &panel;
    return panel;
}
