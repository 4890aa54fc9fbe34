#include "generators/UpgradableData.h"

#include <cmath>

double UpgradableData::CostGrowth() const {
    return static_cast<double>(powf(CostMultipler, static_cast<float>(CurrentLevel)));
}

std::vector<double> UpgradableData::UpgradeCost() const {
    const double growth = CostGrowth();
    std::vector<double> cost;
    cost.reserve(BaseUpgradeCosts.size());
    for (const double base : BaseUpgradeCosts) {
        cost.push_back(growth * base);
    }
    return cost;
}

double UpgradableData::UpgradeResourceCost(int resourceId) const {
    return BaseUpgradeCosts[resourceId] * CostGrowth();
}

int UpgradableData::LevelsForPreviousTier() const {
    return CurrentTier < 1 ? 0 : LevelsForTier[CurrentTier - 1];
}

int UpgradableData::LevelsToNextTier() const {
    if (SameLevelsForEachTier) {
        return LevelsForTier[0];
    }
    return LevelsForTier[CurrentTier] - LevelsForPreviousTier();
}

int UpgradableData::ProgressToNextTier() const {
    if (SameLevelsForEachTier) {
        return CurrentLevel - LevelsForTier[0] * (CurrentTier - 1);
    }
    return CurrentLevel - LevelsForPreviousTier();
}

bool UpgradableData::CanBeUpgraded() const {
    if (SameLevelsForEachTier && !BeingUpgraded) {
        return CurrentLevel / LevelsToNextTier() >= CurrentTier;
    }
    return CurrentLevel >= LevelsForTier[CurrentTier];
}
