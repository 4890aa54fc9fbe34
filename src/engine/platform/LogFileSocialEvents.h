#pragma once

#include "engine/platform/ISocialEvents.h"

#include <vector>

// The desktop stand-in for the social SDK: once initialised, each app event and each consent
// switch becomes a JSON line in the data folder's analytics log, beside the standard events.
// Before initialisation nothing is written.
class LogFileSocialEvents final : public ISocialEvents {
public:
    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return _initialized; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) override;

private:
    bool _initialized = false;
    std::vector<std::function<void()>> _waiting;
};
