/*
 * Turns ticks into resources and upgrade progress for one generator. Ticks come from the
 * TickManager, from AddTicks and from clicks; each path raises a counter in the shared
 * GeneratorData and then calls CheckGeneration or CheckUpgrade, which act once the threshold is
 * reached. Output goes to the manager at once or waits in StoredResources for CollectResource.
 * Init must run before the first tick, because the handlers use its pointers unchecked.
 */
#include "generators/Generator.h"

#include "core/Resources.h"
#include "core/TickManager.h"
#include "generators/GeneratorsManager.h"
#include "generators/UpgradesManager.h"

#include <cmath>

// Keeps plain pointers to all three arguments, so they must outlive this generator's use of them.
void Generator::Init(GeneratorsManager& manager, GeneratorData& data, UpgradesManager& upgradesManager) {
    _manager = &manager;
    _data = &data;
    _upgradesManager = &upgradesManager;
    _generatorID = data.ID;
}

void Generator::Awake() {
    if (TickManager::Instance != nullptr) {
        _tickSubscription = TickManager::Instance->OnTick.Subscribe([this] { HandleTick(); });
    }
}

void Generator::OnDestroy() {
    // An id of 0 means Awake never subscribed. Otherwise the callback, which captures this, must
    // be removed before the object goes away.
    if (TickManager::Instance != nullptr && _tickSubscription != 0) {
        TickManager::Instance->OnTick.Unsubscribe(_tickSubscription);
    }
}

// Generation is checked before the upgrade, so a tick that completes both still pays at the old
// tier.
void Generator::HandleTick() {
    if (_data->Active && _data->ReceiveTicks) {
        _data->CurrentGenerateTicks += 1;
        CheckGeneration();
    }
    if (_data->BeingUpgraded && _data->ReceiveTicks) {
        _data->CurrentUpgradeTicks += 1;
        CheckUpgrade();
    }
}

// Unlike HandleTick, this does not look at ReceiveTicks, so it also advances a generator that
// ignores regular ticks.
void Generator::AddTicks(int amount, bool onlyToGenerate) {
    if (_data->Active) {
        _data->CurrentGenerateTicks += amount;
    }
    CheckGeneration();
    if (!onlyToGenerate && _data->BeingUpgraded) {
        _data->CurrentUpgradeTicks += amount;
        CheckUpgrade();
    }
}

void Generator::Clicked() {
    // During an upgrade a click speeds up the upgrade alone; generation gains nothing from it.
    if (_data->BeingUpgraded) {
        _data->CurrentUpgradeTicks += _data->TicksPerClick;
        CheckUpgrade();
        return;
    }
    if (_data->Active) {
        _data->CurrentGenerateTicks += _data->TicksPerClick;
    }
    CheckGeneration();
}

void Generator::CollectResource() {
    // The index doubles as the resource id, so StoredResources needs an entry for each one in
    // BaseResourceGeneration.
    for (std::size_t r = 0; r < _data->BaseResourceGeneration.size(); ++r) {
        _manager->AddResource(static_cast<int>(r), _data->StoredResources[r]);
        _data->StoredResources[r] = 0.0;
    }
}

double Generator::OutputPerGeneration(int resourceId, int level) const {
    return OutputPerGeneration(resourceId, level, _data->CurrentTier);
}

double Generator::OutputPerGeneration(int resourceId, int level, int tier) const {
    // The tier scales linearly and the level exponentially: base 2 at tier 3 with a multiplier of
    // 1.5 and level 2 gives 6 * 2.25 = 13.5 before the bonuses.
    const double base = _data->BaseResourceGeneration[resourceId] * tier;
    // Nothing made stays nothing, even where the growth has overflowed (zero times infinity is NaN).
    if (base == 0.0) {
        return 0.0;
    }
    const float growth = powf(_data->ResourceGenerationMultipler[resourceId], static_cast<float>(level));
    // The modifier is a fraction added to 1, so 0.25 means a quarter more.
    const float modifier = _upgradesManager->ModifierForType(UpgradeType::GenerateAmount) + 1.0f;
    // The towns founded before this one raise every gold rate, so previews and rewards priced
    // from the rate include it too.
    const double townBonus = resourceId == Gold ? 1.0 + _manager->TownBonus() : 1.0;
    return base * static_cast<double>(growth) * static_cast<double>(modifier) * townBonus;
}

double Generator::ResourcePerSecond(int resourceId) const {
    // Needed because the formula does not give zero at level 0: any multiplier to the power 0 is
    // 1, which would show a rate for a building not yet owned.
    if (_data->CurrentLevel <= 0) {
        return 0.0;
    }
    return ResourcePerSecond(resourceId, _data->CurrentLevel);
}

double Generator::ResourcePerSecond(int resourceId, int forLevel) const {
    return PerSecond(OutputPerGeneration(resourceId, forLevel));
}

double Generator::ResourcePerSecondAfterUpgrade(int resourceId) const {
    // As the end of an upgrade leaves it: a first level for a new building, the next tier.
    const int level = _data->CurrentLevel == 0 ? 1 : _data->CurrentLevel;
    // Uses the next tier because CheckUpgrade adds one when the upgrade completes.
    return PerSecond(OutputPerGeneration(resourceId, level, _data->CurrentTier + 1));
}

double Generator::PerSecond(double perGeneration) const {
    const float secondsPerGeneration =
        TickManager::TickTime * static_cast<float>(_data->TicksRequiredToGenerate);
    return perGeneration / static_cast<double>(secondsPerGeneration);
}

void Generator::CheckGeneration() {
    const int required = _data->TicksRequiredToGenerate;
    if (_data->CurrentGenerateTicks < required) {
        return;
    }
    if (_data->AllowMultipleGeneratePerTick) {
        // Whole generations are paid and the remainder is kept: 25 ticks with 10 required pay
        // twice and leave 5. The required count must be above 0.
        const int times = _data->CurrentGenerateTicks / required;
        Generate(times);
        _data->CurrentGenerateTicks -= times * required;
    } else {
        // Pays once however many ticks have gathered and drops the surplus, so 25 ticks with 10
        // required restart from 0.
        Generate(1);
        _data->CurrentGenerateTicks = 0;
    }
}

void Generator::Generate(int times) {
    const int level = _data->CurrentLevel;
    for (std::size_t r = 0; r < _data->BaseResourceGeneration.size(); ++r) {
        const int resourceId = static_cast<int>(r);
        const double output = level <= 0 ? 0.0 : OutputPerGeneration(resourceId, level);
        if (_data->StoreGeneratedAmount) {
            _data->StoredResources[r] += output * times;
        } else {
            _manager->AddResource(resourceId, output * times);
        }
    }
    // Raised once per call, whatever the value of times, and also when level 0 produced nothing.
    _manager->GeneratorGenerated(_generatorID);
}

void Generator::CheckUpgrade() {
    if (_data->CurrentUpgradeTicks < _manager->UpgradeTicksRequired(_generatorID)) {
        return;
    }
    // Cleared before GainFirstLevel, so code it reaches sees the upgrade as ended, while Active
    // and the new tier are set only afterwards. Surplus upgrade ticks are not carried over.
    _data->BeingUpgraded = false;
    _data->CurrentUpgradeTicks = 0;
    // Only the first upgrade gives a level here; later ones raise just the tier.
    if (_data->CurrentLevel == 0) {
        _manager->GainFirstLevel(_generatorID);
    }
    _data->Active = true;
    _data->CurrentTier += 1;
}
