/*
 * Times the appearance of pick-ups and pays for those collected. Each game tick reaches AddTick,
 * which advances a counter per resource and raises OnSpawn when the interval is reached. Adding or
 * removing an active spot changes the spot count, from which SetTicksToSpawn picks a new interval
 * for non-premium resources. ResourceCollected works separately from the timing: it prices one
 * pick-up, pays it through the economy manager and raises OnCollect.
 */
#include "meta/CollectiblesManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "generators/GeneratorsManager.h"
#include "generators/UpgradeType.h"
#include "generators/UpgradesManager.h"

#include <cstddef>

namespace {
// A coin is worth one minute of the running generators' gold, and never less than this.
constexpr double SecondsOfGoldPerCoin = 60.0;
constexpr double MinimumCoinAmount = 100.0;
} // namespace

void CollectiblesManager::Init(CollectiblesData& data, PlayerManager& playerManager,
                               EconomyManager& economyManager, TickManager& tickManager,
                               GeneratorsManager& generatorsManager, UpgradesManager& upgradesManager) {
    _data = &data;
    _playerManager = &playerManager;
    _economyManager = &economyManager;
    _generatorsManager = &generatorsManager;
    _upgradesManager = &upgradesManager;
    tickManager.OnTick.Subscribe([this] { AddTick(); });
}

bool CollectiblesManager::IsResource(int index) const {
    // The catalogue guarantees the by-resource arrays hold every pick-up kind; anything else
    // (a spot set up with a stray kind) is refused rather than read out of range.
    return index >= 0 && static_cast<std::size_t>(index) < _data->ResourceSpawnersCount.size() &&
           static_cast<std::size_t>(index) < _data->IsPremiumResource.size() &&
           static_cast<std::size_t>(index) < _data->ResourcesToGet.size() &&
           static_cast<std::size_t>(index) < _data->TicksToSpawn.size();
}

void CollectiblesManager::AddToResourceSpawnersCount(int index) {
    if (!IsResource(index)) {
        return;
    }
    _data->ResourceSpawnersCount[static_cast<std::size_t>(index)] += 1;
    // The count is already updated here because SetTicksToSpawn reads it. Premium resources keep
    // their interval however many spots are active.
    if (!_data->IsPremiumResource[static_cast<std::size_t>(index)]) {
        SetTicksToSpawn(index);
    }
}

void CollectiblesManager::RemoveFromResourceSpawnersCount(int index) {
    if (!IsResource(index)) {
        return;
    }
    _data->ResourceSpawnersCount[static_cast<std::size_t>(index)] -= 1;
    if (!_data->IsPremiumResource[static_cast<std::size_t>(index)]) {
        SetTicksToSpawn(index);
    }
}

int CollectiblesManager::ResourceSpawnersCount(int index) const {
    return IsResource(index) ? _data->ResourceSpawnersCount[static_cast<std::size_t>(index)] : 0;
}

double CollectiblesManager::ResourceCollected(int resource) {
    if (!IsResource(resource)) {
        return 0.0;
    }
    const auto r = static_cast<std::size_t>(resource);
    double amount = 0.0;
    if (_data->IsPremiumResource[r]) {
        // Premium pick-ups pay the authored amount, untouched by the upgrade or by income.
        amount = static_cast<double>(_data->ResourcesToGet[r]);
    } else {
        // The modifier is a fraction added to 1. At 10 gold per second and a modifier of 0.5, a
        // coin pays 60 * 10 * 1.5 = 900; at 1 gold per second it comes to 90 and is raised to 100,
        // since the minimum is applied after the upgrade.
        const float factor = 1.0f + _upgradesManager->ModifierForType(UpgradeType::CollectiblesAmount);
        amount = SecondsOfGoldPerCoin * _generatorsManager->ResourcePerSecondFromRunningGenerators(Gold) *
                 static_cast<double>(factor);
        if (amount < MinimumCoinAmount) {
            amount = MinimumCoinAmount;
        }
    }
    _economyManager->AddResource(resource, amount);
    OnCollect.Raise();
    return amount;
}

void CollectiblesManager::AddTick() {
    for (int& ticks : _data->CurrentTicks) {
        ticks += 1;
    }
    for (std::size_t i = 0; i < _data->CurrentTicks.size(); ++i) {
        if (_data->CurrentTicks[i] >= _data->TicksToSpawn[i]) {
            // Reset before the event, so subscribers see the new interval already started. With an
            // interval of 3, the spawn comes on every third tick.
            _data->CurrentTicks[i] = 0;
            OnSpawn.Raise(static_cast<int>(i));
        }
    }
}

void CollectiblesManager::SetTicksToSpawn(int index) {
    // SpawnersAmounts must ascend, because the loop stops at the first step not reached. With
    // amounts 1, 3, 5 and intervals 60, 40, 20, a count of 4 writes 60, then 40, and stops.
    // CurrentTicks is left alone, so a shortened interval may already be due on the next tick.
    const auto i = static_cast<std::size_t>(index);
    // The last step whose spot count is reached wins; below the first step the interval stays.
    for (std::size_t step = 0; step < _data->TicksTresholds.size() && step < _data->SpawnersAmounts.size() &&
                               _data->ResourceSpawnersCount[i] >= _data->SpawnersAmounts[step];
         ++step) {
        _data->TicksToSpawn[i] = _data->TicksTresholds[step];
    }
}
