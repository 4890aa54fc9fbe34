#pragma once

// One global upgrade's level in the save file.
struct UpgradeSaveData {
    int Level = 0;

    friend bool operator==(const UpgradeSaveData&, const UpgradeSaveData&) = default;
};
