#pragma once

#include "engine/Picture.h"
#include "meta/DailyRewardType.h"

// One day of the daily reward calendar.
struct DailyRewardData {
    DailyRewardType RewardType = DailyRewardType::Resource;
    Picture Image;
    Picture InactiveImage;
    // Resource index, character id or generator id, by RewardType; unused for chests.
    int Index = 0;
    int Amount = 0;
};
