#pragma once

#include "engine/Component.h"
#include "meta/GemsRewardType.h"

class PremiumCurrencyManager;

// The interface's way to the gem purchases for one generator: forwards to the premium currency
// manager unchanged.
class UIPremiumCurrencyController : public Component {
public:
    static UIPremiumCurrencyController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void UseGemsForReward(GemsRewardType type, int id);
    double GemsUpgradeCost(int id) const;
    double GemsSpeedupCost(float secondsLeft) const;
    float UpgradeTimeSpeedup(float secondsLeft) const;
    bool CanBuyUpgradePointWithGems(int id) const;
    bool CanSpeedUpWithGems(float secondsLeft) const;

private:
    PremiumCurrencyManager* _manager = nullptr;
};
