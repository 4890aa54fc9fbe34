/*
 * Each static method forwards one game moment to the analytics service; only level-ups are
 * filtered first, against a fixed list.
 */
#include "rewards/AnalyticsWrapper.h"

#include "engine/Services.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr std::array<int, 6> ReportedLevels = {3, 6, 10, 15, 20, 30};
}

void AnalyticsWrapper::LevelUp(int level) {
    // The match is exact: level 10 is sent, level 11 is not, and a skipped milestone is not made
    // up later.
    if (std::find(ReportedLevels.begin(), ReportedLevels.end(), level) != ReportedLevels.end()) {
        Services::Analytics().LevelUp(level);
    }
}

void AnalyticsWrapper::ChestOpen(int chestLevel) {
    Services::Analytics().ItemSpent(IAnalytics::Currency::Premium, "Open Chest", 1.0,
                                    std::to_string(chestLevel));
}

void AnalyticsWrapper::CharacterUnlocked(int characterId) {
    Services::Analytics().AchievementUnlocked("Character unlocked " + std::to_string(characterId));
}
