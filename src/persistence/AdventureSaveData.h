#pragma once

// One adventure's live state in the save file: its ticks and the team on it (-1 none).
struct AdventureSaveData {
    int CurrentAdventureTime = 0;
    int TeamOnAdventureID = 0;

    friend bool operator==(const AdventureSaveData&, const AdventureSaveData&) = default;
};
