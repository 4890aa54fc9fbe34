/*
 * Writes social events and consent switches as log lines once initialised. The first Initialize
 * posts a single report that sets _initialized and then runs the callbacks gathered in _waiting.
 * The flag changes only when Services::Reports is delivered, so calls made right after Initialize
 * still write nothing.
 */
#include "engine/platform/LogFileSocialEvents.h"

#include "engine/LogFileAnalytics.h"
#include "engine/Services.h"

void LogFileSocialEvents::Initialize(std::function<void()> done) {
    // Every caller hears back once, also one that asks again while the SDK is still starting.
    if (_initialized) {
        // Posted even though the SDK is ready, so the callback never runs inside this call.
        Services::Reports().Post(std::move(done));
        return;
    }
    _waiting.push_back(std::move(done));
    // More than one entry means the start report is already posted. Empty callbacks are queued as
    // well, so a first call without one still starts the SDK.
    if (_waiting.size() > 1) {
        return;
    }
    Services::Reports().Post([this] {
        // Set before the callbacks run, so they can log events at once.
        _initialized = true;
        std::vector<std::function<void()>> waiting;
        waiting.swap(_waiting);
        for (auto& callback : waiting) {
            if (callback) {
                callback();
            }
        }
    });
}

void LogFileSocialEvents::SetAdvertiserIdCollectionEnabled(bool enabled) {
    if (_initialized) {
        LogFileAnalytics::WriteLine("social_advertiser_id_collection",
                                    std::string("\"enabled\":") + (enabled ? "true" : "false"));
    }
}

void LogFileSocialEvents::SetAdvertiserTrackingEnabled(bool enabled) {
    if (_initialized) {
        LogFileAnalytics::WriteLine("social_advertiser_tracking",
                                    std::string("\"enabled\":") + (enabled ? "true" : "false"));
    }
}

void LogFileSocialEvents::ActivateApp() {
    if (_initialized) {
        LogFileAnalytics::WriteLine("social_activate_app", "");
    }
}

void LogFileSocialEvents::LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) {
    // The SDK drops events until it is ready; so does its stand-in.
    if (!_initialized) {
        return;
    }
    std::string values = "\"app_event\":" + LogFileAnalytics::Quoted(name);
    // A std::map iterates in key order, so parameters "level" and "coins" are written with "coins"
    // first.
    for (const auto& [key, value] : parameters) {
        values += "," + LogFileAnalytics::Quoted(key) + ":" + std::to_string(value);
    }
    LogFileAnalytics::WriteLine("app_event", values);
}
