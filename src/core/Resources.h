#pragma once

// The resource kinds; the index of every per-resource array.
enum Resources : int {
    Gold = 0,
    Gems = 1,
    Bolt = 2,
    Ticket = 3,
};

inline constexpr int ResourceKindCount = 4;
