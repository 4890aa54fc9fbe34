#pragma once

// One hero's live state in the save file.
struct HeroesSaveData {
    int Level = 0;
    bool Unlocked = false;

    friend bool operator==(const HeroesSaveData&, const HeroesSaveData&) = default;
};
