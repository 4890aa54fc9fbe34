/*
 * Gives panels one static access point to the gem purchases, with prices, checks and spending all
 * decided by the manager that Awake finds.
 */
#include "ui/framework/UIPremiumCurrencyController.h"

#include "engine/World.h"
#include "meta/PremiumCurrencyManager.h"

UIPremiumCurrencyController* UIPremiumCurrencyController::Instance = nullptr;

void UIPremiumCurrencyController::Awake() {
    _manager = world().FindObjectOfType<PremiumCurrencyManager>();
    Instance = this;
}

// If a newer controller has already taken Instance, it is left in place.
void UIPremiumCurrencyController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// No result comes back, so a panel that wants to know beforehand asks one of the Can methods.
void UIPremiumCurrencyController::UseGemsForReward(GemsRewardType type, int id) {
    _manager->UseGemsForReward(type, id);
}
double UIPremiumCurrencyController::GemsUpgradeCost(int id) const {
    return _manager->GetGemsUpgradeCost(id);
}
// The caller passes the time left on each call; nothing here follows a running upgrade.
double UIPremiumCurrencyController::GemsSpeedupCost(float secondsLeft) const {
    return _manager->GetGemsSpeedupCost(secondsLeft);
}
float UIPremiumCurrencyController::UpgradeTimeSpeedup(float secondsLeft) const {
    return _manager->GetUpgradeTimeSpeedup(secondsLeft);
}
bool UIPremiumCurrencyController::CanBuyUpgradePointWithGems(int id) const {
    return _manager->CanBuyUpgradePointWithGems(id);
}
bool UIPremiumCurrencyController::CanSpeedUpWithGems(float secondsLeft) const {
    return _manager->CanSpeedUpWithGems(secondsLeft);
}
