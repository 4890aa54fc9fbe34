#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"

#include <string>

class GeneratorsManager;
struct GeneratorData;
struct TimeAwayEarnings;

// The interface's way to the generators: forwards to the generators manager unchanged and passes
// its generated and unlocked events on (payload: the generator id).
class UIGeneratorsController : public Component {
public:
    static UIGeneratorsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    GeneratorData* GetDataForID(int id) const;
    const std::string& Name(int id) const;
    const Picture& GeneratorImage(int id) const;
    int GeneratorLevel(int id) const;
    int GeneratorTier(int id) const;
    bool IsUnlocked(int id) const;
    bool IsBeingUpgraded(int id) const;
    bool CanBuyLevelUp(int id) const;
    bool CanUpgrade(int id) const;
    void LevelUp(int id);
    void UpgradeGenerator(int id);
    void Tapped(int id);
    void CollectAllGenerators();
    // Pays what the generator has stored into the balances.
    void CollectFromGenerator(int id);
    // The resource a storing generator keeps until collected, or -1 for one that pays at once.
    int StoredResourceIndex(int id) const;
    double StoredResource(int id, int resourceId) const;
    bool StorageFull(int id, int resourceId) const;
    // The price of the next `count` levels together.
    double GetUpgradeCostForLevels(int id, int resourceId, int count) const;
    double MoneyPerSecond(int id, int resourceId, int level) const;
    // The rate once the construction or tier upgrade has finished, as the game will compute it.
    double MoneyPerSecondAfterUpgrade(int id, int resourceId) const;
    double MoneyStorage(int id, int resourceId, int level) const;
    double ResourcePerSecondFromRunningGenerators(int resourceId) const;
    int ProgressToNextTier(int id) const;
    int LevelsToNextTier(int id) const;
    double GetUpgradeCost(int id, int resourceId) const;
    float UpgradeProgress(int id) const;
    float GetUpgradeTimeLeft(int id) const;
    double GetExpPerUpgrade(int id) const;
    void AddTicksToAllGenerators(int amount, bool onlyToGenerators);
    // A developer control.
    void DebugTicks(int amount);
    const TimeAwayEarnings& GetTimeAwayEarnings() const;
    void TimeAwayGreeted(int serial);

    Event<int> Generated;
    Event<int> Unlocked;
    void CallGenerated(int id) { Generated.Raise(id); }
    void CallUnlocked(int id) { Unlocked.Raise(id); }

private:
    GeneratorsManager* _manager = nullptr;
    Event<int>::Token _generatedToken = 0;
    Event<int>::Token _unlockedToken = 0;
};
