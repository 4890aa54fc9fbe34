/*
 * Sells batches of generator ticks for gems. Price and length are both read from BoostsData under
 * the same level, so what the queries report is what a purchase charges and grants. Init must come
 * first, since the other methods follow the stored pointers unchecked.
 */
#include "meta/TimeSkipManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "generators/GeneratorsManager.h"
#include "meta/BoostsData.h"

#include <cstddef>

namespace {
// The enum value is the array position: Long reads entry 2, so both arrays need an entry for it.
std::size_t At(TimeSkipLevel level) {
    return static_cast<std::size_t>(level);
}
} // namespace

void TimeSkipManager::Init(GeneratorsManager& generatorsManager, EconomyManager& economyManager,
                           BoostsData& data) {
    _generatorsManager = &generatorsManager;
    _economyManager = &economyManager;
    _data = &data;
}

void TimeSkipManager::SkipTimeIfPossibe(TimeSkipLevel level) {
    // The gems are gone before any generator sees a tick.
    if (_economyManager->SpendResourceIfPossible(Gems, CostForSkip(level))) {
        SkipTime(level);
    }
}

bool TimeSkipManager::CanSkipTime(TimeSkipLevel level) const {
    return _economyManager->CanAfford(Gems, CostForSkip(level));
}

int TimeSkipManager::SkipTicks(TimeSkipLevel level) const {
    return _data->TicksForTimeSkip[At(level)];
}

int TimeSkipManager::CostForSkip(TimeSkipLevel level) const {
    return _data->CostForTimeSkip[At(level)];
}

void TimeSkipManager::SkipTime(TimeSkipLevel level) {
    _generatorsManager->AddTicksToAllGenerators(SkipTicks(level), false);
}
