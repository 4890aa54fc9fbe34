#pragma once

#include "rewards/RewardCard.h"

#include <optional>
#include <vector>

// The weights and amount ranges of the reward cards dealt after an adventure, and the cards
// dealt last (a slot empties when its card is claimed).
struct RewardsData {
    std::vector<std::optional<RewardCard>> CurrentRewardCards;
    // Indexed by CardRewardType.
    std::vector<int> ChanceForReward;
    int SecondsOfGeneratorsGold = 0;
    // Each range is lowest, highest.
    std::vector<int> GemsAmount;
    std::vector<int> BoltsAmount;
    std::vector<int> HeroAmount;
    std::vector<int> GeneratorAmount;
};
