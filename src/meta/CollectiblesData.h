#pragma once

#include <vector>

// The pick-ups that appear in the scene: spawn intervals by number of active spots, and the
// per-resource counters. The by-resource arrays are indexed by Resources (gold and gems).
struct CollectiblesData {
    std::vector<int> TicksTresholds;
    std::vector<int> SpawnersAmounts;
    std::vector<double> ResourceLevelMultipler;
    std::vector<float> ResourcesToGet;
    std::vector<bool> IsPremiumResource;
    std::vector<int> ResourceSpawnersCount;
    std::vector<int> TicksToSpawn;
    std::vector<int> CurrentTicks;
};
