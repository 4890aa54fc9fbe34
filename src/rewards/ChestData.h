#pragma once

#include "rewards/RewardCard.h"

#include <array>
#include <optional>
#include <vector>

// The weights of the card kinds a chest deals, and the cards of the chest opened last (a slot
// empties when its card is claimed).
struct ChestData {
    std::vector<std::optional<RewardCard>> CurrentRewardCards;
    int ChanceForLevelUp = 0;
    int ChanceForCharacter = 0;
    int ChanceForResource = 0;

    int MaxRoll() const { return ChanceForResource + ChanceForLevelUp + ChanceForCharacter; }
    // The weights in CardRewardType order.
    std::array<int, 3> RollTable() const { return {ChanceForLevelUp, ChanceForCharacter, ChanceForResource}; }
};
