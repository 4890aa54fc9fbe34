#pragma once

#include <string>

// The platform's analytics service: the three standard events the game reports, sent whatever
// the player has said about consent (they carry nothing personal).
class IAnalytics {
public:
    // The currency an item was spent with.
    enum class Currency { Soft, Premium };

    virtual ~IAnalytics() = default;
    // The player reached `level`.
    virtual void LevelUp(int level) = 0;
    // An item was spent: a chest opened, for instance.
    virtual void ItemSpent(Currency currency, const std::string& transactionContext, double amount,
                           const std::string& itemId) = 0;
    // An achievement of the platform's kind (not the game's own achievements) was unlocked.
    virtual void AchievementUnlocked(const std::string& achievementId) = 0;
};
