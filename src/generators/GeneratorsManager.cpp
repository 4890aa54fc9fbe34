/*
 * Runs the town's buildings on top of the records: it creates one Generator per record, passes
 * ticks, taps and collections to it, and settles prices, levels and unlocks with the economy and
 * player managers. Questions about state are answered from the record, while rates and ticks go
 * through the Generator working on that same record. Init must come first, since the other methods
 * use the pointers and the list it fills. Time away is kept as one current grant with a serial
 * number, which the welcome-back screen hands back to confirm it or to claim its bonus.
 */
#include "generators/GeneratorsManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "generators/Generator.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"

#include <algorithm>
#include <cmath>
#include <string>

// The records stay with the caller and each Generator works on its element directly, so the vector
// must outlive this manager and must not be resized. The ticks away come last because they need
// the generators and the managers set up before them.
void GeneratorsManager::Init(std::vector<GeneratorData>& data, int ticksAway, EconomyManager& economyManager,
                             PlayerManager& playerManager, UpgradesManager& upgradesManager) {
    _economyManger = &economyManager;
    _playerManager = &playerManager;
    _upgradesManager = &upgradesManager;
    GeneratorsData = &data;
    _playerManager->OnLeveledUp.Subscribe([this](int) { CheckUnlocks(); });
    generators.clear();
    for (std::size_t i = 0; i < data.size(); ++i) {
        GameObject& object = world().CreateGameObject("Generator " + std::to_string(i), &gameObject());
        Generator& generator = object.AddComponent<Generator>();
        generator.Init(*this, data[i], upgradesManager);
        generators.push_back(&generator);
    }
    CalculateTicksAway(ticksAway);
}

void GeneratorsManager::CalculateTicksAway(int ticksAway) {
    if (ticksAway <= 0) {
        return;
    }
    const float modifier = _upgradesManager->ModifierForType(UpgradeType::OfflineTime);
    const float tickTime = TickManager::TickTime;
    // The cap is one day plus the upgrades' modifier in minutes, both turned into ticks. With a
    // tick of 0.5 seconds and a modifier of 30 it would be (86400 + 1800) / 0.5 = 176400 ticks.
    const float cap = 86400.0f / tickTime + (modifier * 60.0f) / tickTime;
    const int amount = cap < static_cast<float>(ticksAway) ? static_cast<int>(cap) : ticksAway;
    AddTicksAway(amount);
}

void GeneratorsManager::AddTicksAway(int amount) {
    // The gold earned is the difference in balance around the call, so anything else that changed
    // the gold in between would be counted as well.
    const double goldBefore = _economyManger->Resource(Gold);
    AddTicksToAllGenerators(amount, false);
    const float seconds = static_cast<float>(amount) * TickManager::TickTime;
    const double gold = _economyManger->Resource(Gold) - goldBefore;
    // A grant not greeted yet (or on the screen now) goes on: a video asked for it still pays, and
    // pays what the screen then shows.
    if (_timeAway.Serial > 0 && !_timeAway.Greeted) {
        // The serial stays the same here: 600 seconds with 50 gold followed by 300 seconds with 20
        // gold becomes one grant of 900 seconds and 70 gold.
        _timeAway.SecondsAway += seconds;
        _timeAway.GoldEarned += gold;
        return;
    }
    TimeAwayEarnings grant;
    // A new serial makes calls that still carry the previous one miss, so they can neither close
    // nor pay this grant.
    grant.Serial = _timeAway.Serial + 1;
    grant.SecondsAway = seconds;
    grant.GoldEarned = gold;
    _timeAway = grant;
}

void GeneratorsManager::TimeAwayGreeted(int serial) {
    if (serial == _timeAway.Serial) {
        _timeAway.Greeted = true;
    }
}

void GeneratorsManager::GiveTimeAwayBonus(int serial) {
    if (serial != _timeAway.Serial || _timeAway.BonusPaid) {
        return;
    }
    // Marking the grant as paid before adding the gold means a repeated call with the same serial
    // returns above.
    _timeAway.BonusPaid = true;
    _economyManger->AddResource(Gold, _timeAway.GoldEarned);
}

void GeneratorsManager::TownStartedOver(double bonus) {
    SetTownBonus(bonus);
    // Setting both flags closes the old grant: its bonus can no longer be claimed, and the next
    // ticks away start a new grant instead of adding to it.
    _timeAway.BonusPaid = true;
    _timeAway.Greeted = true;
}

// Returns null for an unknown ID. The other methods here dereference the result at once, so they
// must be given the ID of an existing record, which is not its position in the list.
GeneratorData* GeneratorsManager::GetGeneratorData(int id) const {
    for (auto& record : *GeneratorsData) {
        if (record.ID == id) {
            return &record;
        }
    }
    return nullptr;
}

Generator* GeneratorsManager::GetGenerator(int id) const {
    for (Generator* generator : generators) {
        if (generator->GeneratorID() == id) {
            return generator;
        }
    }
    return nullptr;
}

bool GeneratorsManager::CanBuyLevel(int id) const {
    // A price past what the game can count is refused even to a balance that has overflowed too.
    const GeneratorData& record = *GetGeneratorData(id);
    return !IsAtMaxLevel(id) && record.PriceIsCountable() &&
           _economyManger->CanSpendResources(record.UpgradeCost());
}

// The building makes no difference. LevelUp grants its own constant 1.0 without asking here, so
// the two have to be changed together.
double GeneratorsManager::GetExpPerUpgrade(int id) const {
    (void)id;
    return 1.0;
}

double GeneratorsManager::ResourcePerSecondForLevel(int id, int resourceId, int level) const {
    return GetGenerator(id)->ResourcePerSecond(resourceId, level);
}

double GeneratorsManager::ResourcePerSecondAfterUpgrade(int id, int resourceId) const {
    return GetGenerator(id)->ResourcePerSecondAfterUpgrade(resourceId);
}

double GeneratorsManager::ResourcePerSecondFromRunningGenerators(int resourceId) const {
    double total = 0.0;
    for (const Generator* generator : generators) {
        // A generator that does not produce this resource adds nothing.
        if (static_cast<std::size_t>(resourceId) < generator->Data().BaseResourceGeneration.size()) {
            total += generator->ResourcePerSecond(resourceId);
        }
    }
    return total;
}

int GeneratorsManager::UpgradeTicksRequired(int id) const {
    // The bonus divides the time and the result is rounded up: 100 ticks with a bonus of 0.5
    // become 67. The minimum of 1 below also keeps GetUpgradeProgress from dividing by zero.
    const double ticks = std::ceil(GetGeneratorData(id)->UpgradeTickRequired() / (1.0 + _townBonus));
    return std::max(1, static_cast<int>(ticks));
}

float GeneratorsManager::GetUpgradeProgress(int id) const {
    return static_cast<float>(GetGeneratorData(id)->CurrentUpgradeTicks) /
           static_cast<float>(UpgradeTicksRequired(id));
}

int GeneratorsManager::GetUpgradeTicksLeft(int id) const {
    // The ticks done can exceed the ticks required, for instance when a higher town bonus cuts 100
    // to 67 with 80 already done; that gives 0 rather than -13.
    return std::max(0, UpgradeTicksRequired(id) - GetGeneratorData(id)->CurrentUpgradeTicks);
}

float GeneratorsManager::GetUpgradeTimeLeft(int id) const {
    return TickManager::TickTime * static_cast<float>(GetUpgradeTicksLeft(id));
}

std::vector<int> GeneratorsManager::UnlockedGenerators() const {
    std::vector<int> ids;
    for (const auto& record : *GeneratorsData) {
        if (record.Unlocked) {
            ids.push_back(record.ID);
        }
    }
    return ids;
}

void GeneratorsManager::Tapped(int id) {
    GetGenerator(id)->Clicked();
}

void GeneratorsManager::AddTicks(int id, int amount) {
    GetGenerator(id)->AddTicks(amount, false);
}

void GeneratorsManager::AddTicksToAllGenerators(int amount, bool onlyToGenerate) {
    for (Generator* generator : generators) {
        generator->AddTicks(amount, onlyToGenerate);
    }
}

void GeneratorsManager::AddResource(int resourceId, double amount) {
    _economyManger->AddResource(resourceId, amount);
}

void GeneratorsManager::GeneratorGenerated(int id) {
    if (OnGenerated.HasSubscribers()) {
        OnGenerated.Raise(id);
    }
}

void GeneratorsManager::CollectFromGenerator(int id) {
    GetGenerator(id)->CollectResource();
}

void GeneratorsManager::CollectAllGenerators() {
    for (Generator* generator : generators) {
        generator->CollectResource();
    }
}

void GeneratorsManager::LevelUp(int id) {
    if (!CanBuyLevel(id)) {
        return;
    }
    // The price depends on the current level, so it is paid before the level rises. Subscribers to
    // OnLevelUp, and unlocks set off by the experience, also run before that and still see the old
    // level.
    _economyManger->SpendResources(GetGeneratorData(id)->UpgradeCost());
    if (OnLevelUp.HasSubscribers()) {
        OnLevelUp.Raise(id);
    }
    _playerManager->AddExperience(1.0);
    GetGenerator(id)->LeveledUp();
}

// Unlike LevelUp this charges nothing and gives no experience, but it raises the same event, again
// before the level changes.
void GeneratorsManager::GainFirstLevel(int id) {
    if (OnLevelUp.HasSubscribers()) {
        OnLevelUp.Raise(id);
    }
    GetGenerator(id)->LeveledUp();
}

void GeneratorsManager::AddLevels(int id, int amount) {
    // At level 999,998 a gift of 5 adds only 2, and a negative amount adds nothing. The room is
    // kept at 0 or more because clamp needs an upper bound not below its lower one. No event is
    // raised and no experience given.
    const int room = std::max(0, MaxLevel - GetLevel(id));
    GetGenerator(id)->LeveledUp(std::clamp(amount, 0, room));
}

void GeneratorsManager::UpgradeGenerator(int id) {
    if (CanBeUpgraded(id)) {
        GetGenerator(id)->StartUpgrading();
    }
}

void GeneratorsManager::CheckUnlocks() {
    for (auto& record : *GeneratorsData) {
        // Comparing with "at least" lets a jump of several player levels unlock everything passed
        // on the way. The flag is set before the event, so subscribers see the building unlocked,
        // and later passes do not announce it again.
        if (_playerManager->GetLevel() >= record.UnlockedOnLevel && !record.Unlocked) {
            record.Unlocked = true;
            if (OnUnlocked.HasSubscribers()) {
                OnUnlocked.Raise(record.ID);
            }
        }
    }
}
