#pragma once

#include <functional>
#include <map>
#include <string>

// The social SDK: app events, switched on only once the player has given consent.
class ISocialEvents {
public:
    virtual ~ISocialEvents() = default;
    // Starts the SDK; `done` runs (between frames) once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    // One app event with integer parameters (none for some events).
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};
