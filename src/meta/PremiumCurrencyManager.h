#pragma once

#include "engine/Component.h"
#include "meta/GemsRewardType.h"

struct PremiumCurrencyData;
class EconomyManager;
class GeneratorsManager;

// Prices and performs what gems buy for one generator: finishing its running tier upgrade at
// once (priced by the time left) and one more level (priced by its tier). Ids are generator ids.
class PremiumCurrencyManager : public Component {
public:
    void Init(PremiumCurrencyData& data, GeneratorsManager& generatorsManager,
              EconomyManager& economyManager);

    double GetGemsSpeedupCost(float secondsLeft) const;
    float GetUpgradeTimeSpeedup(float secondsLeft) const;
    double GetGemsUpgradeCost(int id) const;
    bool CanSpeedUpWithGems(float secondsLeft) const;
    bool CanBuyUpgradePointWithGems(int id) const;
    void UseGemsForReward(GemsRewardType type, int id);

private:
    PremiumCurrencyData* _data = nullptr;
    EconomyManager* _economyManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
};
