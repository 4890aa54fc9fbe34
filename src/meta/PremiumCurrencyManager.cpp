/*
 * Prices gem purchases from the brackets and tier prices in PremiumCurrencyData, and carries them
 * out through the economy and generator managers. Init must run first, because the other methods
 * use the stored pointers without testing them. The Can methods only ask; UseGemsForReward repeats
 * the tests itself before it spends and grants.
 */
#include "meta/PremiumCurrencyManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "generators/GeneratorsManager.h"
#include "meta/PremiumCurrencyData.h"

#include <cstddef>
#include <vector>

namespace {
// The price of a speed-up with more time left than the last bracket.
constexpr double PriceBeyondBrackets = 5.0;
} // namespace

void PremiumCurrencyManager::Init(PremiumCurrencyData& data, GeneratorsManager& generatorsManager,
                                  EconomyManager& economyManager) {
    // Only the addresses are kept, so all three objects must outlive this component.
    _data = &data;
    _generatorsManager = &generatorsManager;
    _economyManager = &economyManager;
}

// The price grows by one UpgradeGemsCost per bracket. With thresholds 60 and 300 and a cost of 2,
// 45 seconds cost 2, exactly 60 cost 4 because the comparison is strict, and 300 or more cost the
// fixed 5.
double PremiumCurrencyManager::GetGemsSpeedupCost(float secondsLeft) const {
    const std::vector<float>& tresholds = _data->UpgradeTimerReductionTresholds;
    for (std::size_t i = 0; i < tresholds.size(); ++i) {
        if (secondsLeft < tresholds[i]) {
            return _data->UpgradeGemsCost * static_cast<double>(i + 1);
        }
    }
    return PriceBeyondBrackets;
}

float PremiumCurrencyManager::GetUpgradeTimeSpeedup(float secondsLeft) const {
    const std::vector<float>& tresholds = _data->UpgradeTimerReductionTresholds;
    for (std::size_t i = 0; i < tresholds.size(); ++i) {
        if (secondsLeft < tresholds[i]) {
            return _data->UpgradeTimeReduction * static_cast<float>(i);
        }
    }
    return 0.0f;
}

double PremiumCurrencyManager::GetGemsUpgradeCost(int id) const {
    return _data->PointBuyGemsCost[static_cast<std::size_t>(_generatorsManager->GetTier(id))];
}

bool PremiumCurrencyManager::CanSpeedUpWithGems(float secondsLeft) const {
    return _economyManager->CanAfford(Gems, GetGemsSpeedupCost(secondsLeft));
}

bool PremiumCurrencyManager::CanBuyUpgradePointWithGems(int id) const {
    return !_generatorsManager->IsAtMaxLevel(id) && _economyManager->CanAfford(Gems, GetGemsUpgradeCost(id));
}

void PremiumCurrencyManager::UseGemsForReward(GemsRewardType type, int id) {
    switch (type) {
    case GemsRewardType::GeneratorSpeedup:
        // Without a running upgrade there is nothing to finish, and the gems stay with the player.
        if (!_generatorsManager->IsBeingUpgraded(id)) {
            return;
        }
        if (_economyManager->SpendResourceIfPossible(
                Gems, GetGemsSpeedupCost(_generatorsManager->GetUpgradeTimeLeft(id)))) {
            // Adding all remaining ticks completes the upgrade, and happens only after the payment
            // succeeded.
            _generatorsManager->AddTicks(id, _generatorsManager->GetUpgradeTicksLeft(id));
        }
        break;
    case GemsRewardType::GeneratorUpgrade:
        // At the top level the gems would buy nothing.
        if (CanBuyUpgradePointWithGems(id) &&
            _economyManager->SpendResourceIfPossible(Gems, GetGemsUpgradeCost(id))) {
            // The price was taken before this call, so the level is paid at the tier the generator
            // had before it.
            _generatorsManager->AddLevels(id, 1);
        }
        break;
    }
}
