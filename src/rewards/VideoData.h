#pragma once

#include "persistence/JsonDateTime.h"

#include <vector>

inline constexpr int AchivementVideoSlotCount = 20;

// What rewarded videos grant and how long the player waits between the timed ones, with the
// moments of the last timed rewards.
struct VideoData {
    JsonDateTime LastVideoRevardTimestamp;
    JsonDateTime LastVideoRevardTimestampChest;
    JsonDateTime LastVideoRevardTimestampSkipTime;
    float TimeToGetRewardVideo = 0.0f;
    float TimeToGetChestRewardVideo = 0.0f;
    float TimeToGetSkipTimeRewardVideo = 0.0f;
    int GemsForVideo = 0;
    int TimeSkipTicksForVideo = 0;
    std::vector<int> GemsForAchivementVideo;
    std::vector<bool> AchivementVideoConsumed = std::vector<bool>(AchivementVideoSlotCount, false);
    int LevelUpVideoMultipler = 0;
    std::vector<float> UpgradeTimerReductionTresholds;
    float UpgradeTimeReduction = 0.0f;
    int TimeSkipForAdventureVideo = 0;
};
