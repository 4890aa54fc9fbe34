#pragma once

// The game-wide values that global upgrades raise.
enum class UpgradeType : int {
    GenerateAmount = 0,
    BuildingSpeed = 1,
    QuestSpeed = 2,
    CollectiblesAmount = 3,
    OfflineTime = 4,
};

inline constexpr int UpgradeTypeCount = 5;
