#pragma once

#include "engine/IAnalytics.h"
#include "engine/IClock.h"
#include "engine/IRandom.h"
#include "engine/IStorage.h"
#include "engine/Log.h"
#include "engine/platform/FrameRatePreference.h"
#include "engine/platform/GameSettings.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/IPurchasing.h"
#include "engine/platform/IRewardedVideo.h"
#include "engine/platform/ISocialEvents.h"
#include "engine/platform/PlatformReports.h"

#include <memory>

// The few process-wide services the game takes for granted: the clock, the data folder, the
// random source, the debug log, the settings, the frame rate and the platform services (analytics, rewarded
// video, purchases, the social SDK, opening addresses) with the queue their reports wait in.
// Installed once at start-up; tests install fakes and call Reset afterwards.
class Services {
public:
    static IClock& Clock();
    static IStorage& Storage();
    static IRandom& Random();
    static Log& Logger();
    // The log-file stand-in unless another service was installed.
    static IAnalytics& Analytics();
    // The scripted stand-ins of headless runs unless others were installed.
    static IRewardedVideo& Video();
    static IPurchasing& Purchasing();
    // The log-file stand-in unless another was installed.
    static ISocialEvents& Social();
    static IPlatform& Platform();
    static GameSettings& Settings();
    // The player's frame rate, read from the data folder at start-up.
    static FrameRatePreference& FrameRate();
    // Delivered by the frame loop before each frame.
    static PlatformReports& Reports();

    static void SetClock(std::unique_ptr<IClock> clock);
    static void SetStorage(std::unique_ptr<IStorage> storage);
    static void SetRandom(std::unique_ptr<IRandom> random);
    static void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    static void SetVideo(std::unique_ptr<IRewardedVideo> video);
    static void SetPurchasing(std::unique_ptr<IPurchasing> purchasing);
    static void SetSocial(std::unique_ptr<ISocialEvents> social);
    static void SetPlatform(std::unique_ptr<IPlatform> platform);
    // Back to the real clock, the default data folder, a random seed, a fresh log, the default
    // settings and frame rate, the stand-in services and an empty report queue.
    static void Reset();
};
