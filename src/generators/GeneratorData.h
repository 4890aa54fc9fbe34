#pragma once

#include "generators/UpgradableData.h"

#include <vector>

// A generator (a building): its upgradable levels and tiers plus what it produces, how fast, and
// what it stores until collected.
struct GeneratorData : UpgradableData {
    std::vector<double> BaseResourceGeneration;
    std::vector<float> ResourceGenerationMultipler;
    std::vector<double> BaseResourceStorage;
    bool AllowMultipleGeneratePerTick = true;
    bool StoreGeneratedAmount = false;
    std::vector<double> StoredResources;
    int TicksRequiredToGenerate = 4;
    int CurrentGenerateTicks = 0;
    int TicksPerClick = 4;
    bool Active = false;
    bool ReceiveTicks = true;

    double StorageForLevel(int resourceId, int level) const {
        return BaseResourceStorage[resourceId] * level;
    }
    bool StorageFull(int resourceId) const {
        return StorageForLevel(resourceId, CurrentLevel) < StoredResources[resourceId];
    }
};
