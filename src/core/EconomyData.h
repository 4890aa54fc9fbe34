#pragma once

#include <vector>

// The balance of each resource kind, indexed by Resources.
struct EconomyData {
    std::vector<double> Resources = std::vector<double>(4, 0.0);
};
