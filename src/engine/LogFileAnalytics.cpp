/*
 * Turns each game event into one line of JSON and appends it to a log in the installed storage.
 * The event methods build the inside of the values object, and WriteLine wraps it with the time
 * and event name. Nothing is kept between calls: clock, storage and logger are fetched from
 * Services for each line.
 */
#include "engine/LogFileAnalytics.h"

#include "engine/Services.h"

#include <cmath>
#include <cstdio>

std::string LogFileAnalytics::Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

namespace {

std::string Number(double value) {
    // JSON has no NaN or infinity; such an amount is a fault upstream, logged as null.
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    // Seventeen significant digits let a double be read back exactly: 0.1 comes out as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

void LogFileAnalytics::LevelUp(int level) {
    WriteLine("level_up", "\"level\":" + std::to_string(level));
}

void LogFileAnalytics::ItemSpent(Currency currency, const std::string& transactionContext, double amount,
                                 const std::string& itemId) {
    const char* currencyName = currency == Currency::Premium ? "premium" : "soft";
    WriteLine("item_spent", "\"currency_type\":" + Quoted(currencyName) +
                                ",\"transaction_context\":" + Quoted(transactionContext) +
                                ",\"amount\":" + Number(amount) + ",\"item_id\":" + Quoted(itemId));
}

void LogFileAnalytics::AchievementUnlocked(const std::string& achievementId) {
    WriteLine("achievement_unlocked", "\"achievement_id\":" + Quoted(achievementId));
}

void LogFileAnalytics::WriteLine(const std::string& event, const std::string& values) {
    const std::string line = "{\"time\":" + Quoted(Services::Clock().Now().ToUtcString()) +
                             ",\"event\":" + Quoted(event) + ",\"values\":{" + values + "}}\n";
    auto& storage = Services::Storage();
    // The new line counts too: 1,048,500 bytes plus a 100-byte line exceeds 1,048,576, so the file
    // is renamed first. If no size is returned, rotation is skipped.
    if (const auto size = storage.Size(FileName); size && *size + line.size() > MaxFileBytes) {
        if (!storage.Rename(FileName, OldFileName)) {
            Services::Logger().Warning(std::string("analytics: could not rotate ") + FileName);
        }
    }
    // Analytics must never disturb play: a folder that cannot be written only costs the line.
    if (!storage.Append(FileName, line)) {
        Services::Logger().Warning(std::string("analytics: could not append to ") + FileName);
    }
}
