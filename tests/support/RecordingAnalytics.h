/*
 * Turns each analytics call into one entry of a public list, in call order, so tests can check
 * what was reported and how often. Fields that a call does not supply hold zero or empty values,
 * so SpentWith means something only for "item_spent".
 */
#pragma once

#include "engine/IAnalytics.h"

#include <string>
#include <vector>

// Keeps every standard analytics event instead of sending it, for tests to read.
class RecordingAnalytics final : public IAnalytics {
public:
    struct Sent {
        std::string Event;
        int Level = 0;
        Currency SpentWith = Currency::Soft;
        std::string Context;
        double Amount = 0.0;
        std::string Id;
    };

    void LevelUp(int level) override { Events.push_back({"level_up", level, {}, {}, 0.0, {}}); }
    void ItemSpent(Currency currency, const std::string& transactionContext, double amount,
                   const std::string& itemId) override {
        Events.push_back({"item_spent", 0, currency, transactionContext, amount, itemId});
    }
    void AchievementUnlocked(const std::string& achievementId) override {
        Events.push_back({"achievement_unlocked", 0, {}, {}, 0.0, achievementId});
    }

    std::vector<Sent> Events;
};
