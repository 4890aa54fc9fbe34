#pragma once

#include "engine/IAnalytics.h"

#include <cstddef>
#include <string>

// The desktop stand-in for the analytics service: each event becomes one JSON object on a line
// of a log in the data folder (time, event name, values), so a designer can read what would
// have been sent. The folder is the one installed in Services when the event is sent. The log is
// rotated at MaxFileBytes.
class LogFileAnalytics final : public IAnalytics {
public:
    static constexpr const char* FileName = "analytics.log";
    // The log is started afresh once it would pass this size; the previous one is kept under
    // OldFileName (replacing an older one), so the two never take more than about twice this.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    static constexpr const char* OldFileName = "analytics.log.1";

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
