#pragma once

#include "engine/Services.h"
#include "engine/platform/ISocialEvents.h"

#include <string>
#include <vector>

// The social SDK of tests: it starts before the next frame, as the real one answers later, and
// keeps every call it gets once started ("advertiser id on", "level_achieved level=3"...).
class RecordingSocialEvents final : public ISocialEvents {
public:
    void Initialize(std::function<void()> done) override {
        ++Initializations;
        Services::Reports().Post([this, done = std::move(done)] {
            _initialized = true;
            done();
        });
    }
    bool IsInitialized() const override { return _initialized; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override {
        Record(std::string("advertiser id ") + (enabled ? "on" : "off"));
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        Record(std::string("tracking ") + (enabled ? "on" : "off"));
    }
    void ActivateApp() override { Record("activate app"); }
    void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + std::to_string(value);
        }
        Record(line);
    }

    int Initializations = 0;
    std::vector<std::string> Calls;

private:
    void Record(std::string call) {
        if (_initialized) {
            Calls.push_back(std::move(call));
        }
    }
    bool _initialized = false;
};
