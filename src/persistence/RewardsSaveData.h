#pragma once

#include "persistence/JsonDateTime.h"

#include <vector>

// The moments of the last timed video rewards and the achievement video slots already used.
struct RewardsSaveData {
    JsonDateTime LastVideoRevardTimestamp;
    JsonDateTime LastVideoRevardTimestampChest;
    JsonDateTime LastVideoRevardTimestampSkipTime;
    std::vector<bool> AchivementVideoConsumed;

    friend bool operator==(const RewardsSaveData&, const RewardsSaveData&) = default;
};
