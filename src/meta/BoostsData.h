#pragma once

#include <vector>

// The time skips sold for gems, indexed by TimeSkipLevel.
struct BoostsData {
    std::vector<int> TicksForTimeSkip;
    std::vector<int> CostForTimeSkip;
};
