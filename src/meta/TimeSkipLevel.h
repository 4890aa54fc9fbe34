#pragma once

// The three time skips sold for gems; the index of the BoostsData arrays.
enum class TimeSkipLevel : int {
    Short = 0,
    Medium = 1,
    Long = 2,
};

inline constexpr int TimeSkipLevelCount = 3;
