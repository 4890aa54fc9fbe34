#pragma once

#include "engine/IAnalytics.h"

#include <string>

// The desktop stand-in for the analytics service: each event becomes one JSON object on a line
// of a log in the data folder (time, event name, values), so a designer can read what would
// have been sent. The folder is the one installed in Services when the event is sent.
class LogFileAnalytics final : public IAnalytics {
public:
    static constexpr const char* FileName = "analytics.log";

    void LevelUp(int level) override;
    void ItemSpent(Currency currency, const std::string& transactionContext, double amount,
                   const std::string& itemId) override;
    void AchievementUnlocked(const std::string& achievementId) override;

    // One line of the log; `values` is the inside of the values object, already written as JSON.
    // The social SDK's stand-in writes its app events through it too.
    static void WriteLine(const std::string& event, const std::string& values);
    // `text` as a JSON string.
    static std::string Quoted(const std::string& text);
};
