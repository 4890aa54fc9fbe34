#include "engine/Services.h"

#include "engine/FileStorage.h"
#include "engine/LogFileAnalytics.h"
#include "engine/SeededRandom.h"
#include "engine/SystemClock.h"

#include <random>

namespace {

struct Installed {
    std::unique_ptr<IClock> clock;
    std::unique_ptr<IStorage> storage;
    std::unique_ptr<IRandom> random;
    std::unique_ptr<Log> log;
    std::unique_ptr<IAnalytics> analytics;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

} // namespace

IClock& Services::Clock() {
    auto& current = Current();
    if (!current.clock) {
        current.clock = std::make_unique<SystemClock>();
    }
    return *current.clock;
}

IStorage& Services::Storage() {
    auto& current = Current();
    if (!current.storage) {
        current.storage = std::make_unique<FileStorage>(FileStorage::DefaultFolder());
    }
    return *current.storage;
}

IRandom& Services::Random() {
    auto& current = Current();
    if (!current.random) {
        current.random = std::make_unique<SeededRandom>(std::random_device{}());
    }
    return *current.random;
}

Log& Services::Logger() {
    auto& current = Current();
    if (!current.log) {
        current.log = std::make_unique<Log>();
    }
    return *current.log;
}

IAnalytics& Services::Analytics() {
    auto& current = Current();
    if (!current.analytics) {
        current.analytics = std::make_unique<LogFileAnalytics>();
    }
    return *current.analytics;
}

void Services::SetClock(std::unique_ptr<IClock> clock) {
    Current().clock = std::move(clock);
}
void Services::SetStorage(std::unique_ptr<IStorage> storage) {
    Current().storage = std::move(storage);
}
void Services::SetRandom(std::unique_ptr<IRandom> random) {
    Current().random = std::move(random);
}

void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
    Current().analytics = std::move(analytics);
}

void Services::Reset() {
    auto& current = Current();
    current.clock.reset();
    current.storage.reset();
    current.random.reset();
    current.log.reset();
    current.analytics.reset();
}
