/*
 * Owns the one set of services that the whole program shares, all in a single static struct.
 * Getters for replaceable services build a default on first use if nothing was installed, while
 * settings, frame rate and reports are plain values that always exist. Setters swap in another
 * implementation, and Reset empties everything, so the next getter call starts again from
 * defaults.
 */
#include "engine/Services.h"

#include "engine/PictureShapes.h"

#include "engine/FileStorage.h"
#include "engine/LogFileAnalytics.h"
#include "engine/SeededRandom.h"
#include "engine/SystemClock.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/LogFileSocialEvents.h"
#include "engine/platform/ScriptedPurchasing.h"
#include "engine/platform/ScriptedRewardedVideo.h"

#include <random>

namespace {

struct Installed {
    std::unique_ptr<IClock> clock;
    std::unique_ptr<IStorage> storage;
    std::unique_ptr<IRandom> random;
    std::unique_ptr<Log> log;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IRewardedVideo> video;
    std::unique_ptr<IPurchasing> purchasing;
    std::unique_ptr<ISocialEvents> social;
    std::unique_ptr<IPlatform> platform;
    GameSettings settings;
    FrameRatePreference frameRate;
    PlatformReports reports;
};

// Default is named by the caller and Interface is deduced from the slot. Default must be
// constructible without arguments, so storage and random, which need one, fill their slots by
// hand.
template <class Default, class Interface> Interface& OrDefault(std::unique_ptr<Interface>& slot) {
    if (!slot) {
        slot = std::make_unique<Default>();
    }
    return *slot;
}

// Being a function-local static, the struct is built on the first call, so services can be used
// even while other globals are being initialised.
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
        // The seed differs from run to run; install a SeededRandom with a fixed seed through
        // SetRandom to repeat one.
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

IRewardedVideo& Services::Video() {
    return OrDefault<ScriptedRewardedVideo>(Current().video);
}
IPurchasing& Services::Purchasing() {
    return OrDefault<ScriptedPurchasing>(Current().purchasing);
}
ISocialEvents& Services::Social() {
    return OrDefault<LogFileSocialEvents>(Current().social);
}
IPlatform& Services::Platform() {
    return OrDefault<DesktopPlatform>(Current().platform);
}
GameSettings& Services::Settings() {
    return Current().settings;
}
FrameRatePreference& Services::FrameRate() {
    return Current().frameRate;
}
PlatformReports& Services::Reports() {
    return Current().reports;
}

// Like the other setters, this takes ownership and destroys the previous object, so references
// obtained earlier from the getter dangle. Passing null empties the slot, and the next getter call
// builds the default again.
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

void Services::SetVideo(std::unique_ptr<IRewardedVideo> video) {
    Current().video = std::move(video);
}
void Services::SetPurchasing(std::unique_ptr<IPurchasing> purchasing) {
    Current().purchasing = std::move(purchasing);
}
void Services::SetSocial(std::unique_ptr<ISocialEvents> social) {
    Current().social = std::move(social);
}
void Services::SetPlatform(std::unique_ptr<IPlatform> platform) {
    Current().platform = std::move(platform);
}

// References from the getters to replaceable services are invalid after this, so fetch them again.
// Those to settings, frame rate and reports stay valid, because these are cleared or assigned in
// place.
void Services::Reset() {
    auto& current = Current();
    current.clock.reset();
    current.storage.reset();
    current.random.reset();
    current.log.reset();
    current.analytics.reset();
    // Reports may point into the services below; they go first.
    current.reports.Clear();
    current.video.reset();
    current.purchasing.reset();
    current.social.reset();
    current.platform.reset();
    // The shapes the last renderer noted go with it, so one run's pictures never steer another's taps.
    PictureShapes::Clear();
    current.settings = GameSettings{};
    current.frameRate = FrameRatePreference{};
}
