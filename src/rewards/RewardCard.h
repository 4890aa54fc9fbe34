#pragma once

#include "rewards/CardRewardType.h"

// One dealt reward card: levels for a generator or hero, unlock points for a character, or an
// amount of a resource. Made with its three values, then only read.
struct RewardCard {
    CardRewardType RewardType = CardRewardType::Resource;
    double RewardAmount = 0.0;
    // A generator, character or hero id, or a Resources index, by RewardType.
    int ID = 0;
    bool RewardClaimed = false;

    RewardCard() = default;
    RewardCard(CardRewardType rewardType, double rewardAmount, int iD)
        : RewardType(rewardType), RewardAmount(rewardAmount), ID(iD) {}
};
