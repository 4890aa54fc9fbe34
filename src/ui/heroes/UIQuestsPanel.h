#pragma once

#include "engine/Picture.h"
#include "ui/framework/UIPanel.h"

#include <vector>

class Button;
class GameObject;
class Image;
class Label;
class UIQuest;
class UIQuestUnit;
struct InterfaceBuild;

// The harbour: one row per boat of the fleet with what it can do now, the choice of a quest for
// the boat being sent, and what a collected quest brought back. Opened from the pier in the town.
// Everything is read from the quests on each refresh; the panel only remembers the boat being sent.
class UIQuestsPanel : public UIPanel {
public:
    std::vector<UIQuest*> UIQuests;
    std::vector<UIQuestUnit*> UIQuestUnits;
    std::vector<Picture> RewardResourceImages;
    std::vector<Picture> RewardCharacterImages;
    std::vector<Picture> RewardGeneratorImages;
    GameObject* QuestUnitsPanel = nullptr;
    GameObject* QuestsPanel = nullptr;
    GameObject* RewardPanel = nullptr;
    Image* RewardImage = nullptr;
    Label* RewardText = nullptr;
    // What the reward is, under its amount: whose unlock points, a chest, gold.
    Label* RewardNameText = nullptr;
    // "Choose a quest for ..." over the quest choice.
    Label* ChoiceText = nullptr;
    std::vector<Button*> SpeedupButton;
    int selectedQuestUnit = 0;
    int updatedId = 0;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void SelectQuestUnit(int id);
    void GoBackToUnitSelection();
    void StartQuest(int questId);
    void SpeedUpQuest(int id);
    void CollectQuest(int id);
    void CloseRewardPanel();

    // The panel in the panel layer, with a row per quest unit and a button per quest of the
    // catalogue; handed to the root.
    static UIQuestsPanel& CreatePrefab(InterfaceBuild& build);

private:
    void UpdateQuestUnits();
    // Each quest button's line of what it can bring, with the gold at today's rate.
    void UpdateQuestRewards();
    void ShowView(GameObject* view);
};
