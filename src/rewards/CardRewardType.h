#pragma once

// The kind of a reward card, and so how its ID and amount are read.
enum class CardRewardType : int {
    GeneratorUpgrade = 0,
    CharacterUpgrade = 1,
    Resource = 2,
    HeroUpgrade = 3,
};

inline constexpr int CardRewardTypeCount = 4;
