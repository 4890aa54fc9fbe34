#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"
#include "generators/GeneratorData.h"
#include "generators/TimeAwayEarnings.h"

#include <string>
#include <vector>

class EconomyManager;
class Generator;
class PlayerManager;
class UpgradesManager;

// Owns every generator: creates one per record at start-up, hands out the ticks spent away, and
// carries the rules around them (buying levels, tier upgrades, granted levels and ticks,
// unlocking by player level, collecting stores). Ids are the records' IDs.
class GeneratorsManager : public Component {
public:
    // The highest level of a building, far beyond any a player buys: levels bought, granted by
    // cards and gifts or bought with gems stop there, which keeps level arithmetic away from the
    // end of an int (and a save never holds a level the loader would have to correct).
    static constexpr int MaxLevel = 1'000'000;

    void Init(std::vector<GeneratorData>& data, int ticksAway, EconomyManager& economyManager,
              PlayerManager& playerManager, UpgradesManager& upgradesManager);

    GeneratorData* GetGeneratorData(int id) const;
    Generator* GetGenerator(int id) const;
    bool IsUnlocked(int id) const { return GetGeneratorData(id)->Unlocked; }
    bool IsBeingUpgraded(int id) const { return GetGeneratorData(id)->BeingUpgraded; }
    int GetLevel(int id) const { return GetGeneratorData(id)->CurrentLevel; }
    int GetTier(int id) const { return GetGeneratorData(id)->CurrentTier; }
    bool CanBeUpgraded(int id) const { return GetGeneratorData(id)->CanBeUpgraded(); }
    int GetProgressToNextTier(int id) const { return GetGeneratorData(id)->ProgressToNextTier(); }
    int GetLevelsToNextTier(int id) const { return GetGeneratorData(id)->LevelsToNextTier(); }
    const std::string& GetName(int id) const { return GetGeneratorData(id)->Name; }
    const Picture& GeneratorImage(int id) const { return GetGeneratorData(id)->UpgradableImage; }
    double GetResourceStorage(int id, int resourceId, int forLevel) const {
        return GetGeneratorData(id)->StorageForLevel(resourceId, forLevel);
    }
    double GetLevelUpResourceCost(int id, int resourceId) const {
        return GetGeneratorData(id)->UpgradeResourceCost(resourceId);
    }
    bool IsAtMaxLevel(int id) const { return GetLevel(id) >= MaxLevel; }
    bool CanBuyLevel(int id) const;
    double GetExpPerUpgrade(int id) const;
    double ResourcePerSecondForLevel(int id, int resourceId, int level) const;
    double ResourcePerSecondAfterUpgrade(int id, int resourceId) const;
    double ResourcePerSecondFromRunningGenerators(int resourceId) const;
    float GetUpgradeProgress(int id) const;
    int GetUpgradeTicksLeft(int id) const;
    float GetUpgradeTimeLeft(int id) const;
    std::vector<int> UnlockedGenerators() const;
    const std::vector<Generator*>& Generators() const { return generators; }
    // The lasting bonus of the towns founded so far (0.5 is +50 %): every generator's gold rate,
    // and so everything paid from it, is multiplied by 1 + bonus, and its constructions and tier
    // upgrades go 1 + bonus times as fast.
    void SetTownBonus(double bonus) { _townBonus = bonus; }
    double TownBonus() const { return _townBonus; }
    // The ticks the generator's current (or next) construction or tier upgrade takes in this town.
    int UpgradeTicksRequired(int id) const;
    // The town has started over with that bonus: the old town's time-away gold is no longer
    // there to be paid again by a video.
    void TownStartedOver(double bonus);

    void Tapped(int id);
    void AddTicks(int id, int amount);
    void AddTicksToAllGenerators(int amount, bool onlyToGenerate);
    // Ticks of time away for every generator, with the gold they bring measured for the
    // welcome-back screen.
    void AddTicksAway(int amount);
    const TimeAwayEarnings& GetTimeAwayEarnings() const { return _timeAway; }
    // Pays the gold of that grant once more, once; a later grant has replaced it otherwise.
    void GiveTimeAwayBonus(int serial);
    // The welcome-back screen has shown that grant and been closed (or passed it over).
    void TimeAwayGreeted(int serial);
    void AddResource(int resourceId, double amount);
    void GeneratorGenerated(int id);
    void CollectFromGenerator(int id);
    void CollectAllGenerators();
    // Buys one level at the current price; the player gains one experience point.
    void LevelUp(int id);
    // The level that finishing construction grants.
    void GainFirstLevel(int id);
    // Levels given for free (cards, gifts, gems), up to MaxLevel.
    void AddLevels(int id, int amount);
    // Starts the timed tier upgrade when the generator has the levels for it.
    void UpgradeGenerator(int id);

    Event<int> OnGenerated;
    Event<int> OnLevelUp;
    Event<int> OnUnlocked;

private:
    void CalculateTicksAway(int ticksAway);
    void CheckUnlocks();

    PlayerManager* _playerManager = nullptr;
    EconomyManager* _economyManger = nullptr;
    UpgradesManager* _upgradesManager = nullptr;
    std::vector<GeneratorData>* GeneratorsData = nullptr;
    std::vector<Generator*> generators;
    TimeAwayEarnings _timeAway;
    double _townBonus = 0.0;
};
