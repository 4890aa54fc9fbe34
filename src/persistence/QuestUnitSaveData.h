#pragma once

// One quest unit's live state in the save file. QuestId 0 means the unit is on no quest.
struct QuestUnitSaveData {
    bool Unlocked = false;
    int CurrentQuestTicks = 0;
    int QuestId = 0;

    friend bool operator==(const QuestUnitSaveData&, const QuestUnitSaveData&) = default;
};
