#pragma once

#include "engine/IAnalytics.h"
#include "engine/IClock.h"
#include "engine/IRandom.h"
#include "engine/IStorage.h"
#include "engine/Log.h"

#include <memory>

// The few process-wide services the game takes for granted: the clock, the data folder, the
// random source, the debug log and the analytics service. Installed once at start-up; tests install fakes and
// call Reset afterwards.
class Services {
public:
    static IClock& Clock();
    static IStorage& Storage();
    static IRandom& Random();
    static Log& Logger();
    // The log-file stand-in unless another service was installed.
    static IAnalytics& Analytics();

    static void SetClock(std::unique_ptr<IClock> clock);
    static void SetStorage(std::unique_ptr<IStorage> storage);
    static void SetRandom(std::unique_ptr<IRandom> random);
    static void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    // Back to the real clock, the default data folder, a random seed, a fresh log and the
    // log-file analytics.
    static void Reset();
};
