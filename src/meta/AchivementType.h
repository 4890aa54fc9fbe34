#pragma once

// Which game events an achievement counts.
enum class AchivementType : int {
    Resource = 0,
    Generator = 1,
    Collectible = 2,
    Character = 3,
    Quest = 4,
    Chest = 5,
};
