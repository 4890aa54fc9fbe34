#pragma once

#include "engine/Component.h"

class Button;
class GameObject;
class Label;
class Slider;
class UIQuestsPanel;

// One boat's row of the quests panel: its picture and name and exactly one of four bars: send it
// (at the pier), the quest under way with its progress, time left and the gems to bring it home
// now, collect it (back home), or the buildings it waits for (not in the fleet yet).
class UIQuestUnit : public Component {
public:
    static constexpr float Height = 216.0f;

    int Id = 0;
    UIQuestsPanel* Panel = nullptr;
    GameObject* SendShipBar = nullptr;
    GameObject* SpeedUpBar = nullptr;
    GameObject* CollectBar = nullptr;
    GameObject* InactvieBar = nullptr;
    ::Slider* QuestProgressSlider = nullptr;
    Label* QuestTimeText = nullptr;
    Label* SpeedUpCost = nullptr;
    Label* NameText = nullptr;
    Label* StatusText = nullptr;
    Button* SpeedUpButton = nullptr;

    void SelectQuestUnit();
    void SpeedUpQuest();
    void CollectQuest();
    void UpdateQuestUnit(bool unlocked, bool onQuest, bool questFinished, int speedUpCost,
                         float questProgress, int TicksLeft);

    // The row of the unit at list position `index` ("Quest Unit " + index) under `parent`.
    static UIQuestUnit& CreatePrefab(GameObject& parent, int index, float width, int buildingsNeeded);
};
