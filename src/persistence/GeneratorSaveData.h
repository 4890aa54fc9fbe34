#pragma once

#include <vector>

// One generator's live state in the save file.
struct GeneratorSaveData {
    bool BeingUpgraded = false;
    int CurrentLevel = 0;
    int CurrentTier = 0;
    int CurrentUpgradeTicks = 0;
    std::vector<double> StoredResources;
    int CurrentGenerateTicks = 0;
    bool Active = false;
    bool Unlocked = false;

    friend bool operator==(const GeneratorSaveData&, const GeneratorSaveData&) = default;
};
