#pragma once

#include "engine/IClock.h"
#include "engine/IRandom.h"
#include "engine/IStorage.h"
#include "engine/Log.h"

#include <memory>

// The few process-wide services the game takes for granted: the clock, the data folder, the
// random source and the debug log. Installed once at start-up; tests install fakes and call
// Reset afterwards.
class Services {
public:
    static IClock& Clock();
    static IStorage& Storage();
    static IRandom& Random();
    static Log& Logger();

    static void SetClock(std::unique_ptr<IClock> clock);
    static void SetStorage(std::unique_ptr<IStorage> storage);
    static void SetRandom(std::unique_ptr<IRandom> random);
    // Back to the real clock, the default data folder, a random seed and a fresh log.
    static void Reset();
};
