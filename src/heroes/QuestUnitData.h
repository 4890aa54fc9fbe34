#pragma once

#include "heroes/QuestData.h"

#include <string>

// A quest unit (a ship) with the quest it is on. CurrentQuest points into the catalogue's quests
// and is rebuilt at start-up from LoadedQuestId.
struct QuestUnitData {
    int ID = 0;
    std::string Name;
    bool Unlocked = false;
    QuestData* CurrentQuest = nullptr;
    int LoadedQuestId = 0;
    int CurrentQuestTicks = 0;

    bool IsOnQuest() const { return CurrentQuest != nullptr; }
};
