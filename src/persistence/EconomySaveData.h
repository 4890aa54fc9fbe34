#pragma once

#include <vector>

// The resource balances in the save file, indexed by Resources.
struct EconomySaveData {
    std::vector<double> Resources;

    friend bool operator==(const EconomySaveData&, const EconomySaveData&) = default;
};
