#pragma once

// What one day of the daily reward calendar gives.
enum class DailyRewardType : int {
    Resource = 0,
    Chest = 1,
    Character = 2,
    Generator = 3,
};
