#pragma once

#include "heroes/QuestRewardType.h"

// The reward a collected quest handed out, for the interface to show. Made once, then only read.
struct QuestReward {
    QuestRewardType RewardType = QuestRewardType::Resource;
    double RewardAmount = 0.0;
    // The Resources index for gold, the character id, or the chest level.
    int Index = 0;

    QuestReward() = default;
    QuestReward(QuestRewardType rewardType, int index, double rewardAmount)
        : RewardType(rewardType), RewardAmount(rewardAmount), Index(index) {}
};
