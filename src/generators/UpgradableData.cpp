#include "generators/UpgradableData.h"

#include <algorithm>
#include <cmath>

namespace {

// A resource the level does not charge stays free however far the growth has run: an overflowed
// power times zero would be NaN, a price no balance could ever meet.
double Grown(double base, double growth) {
    return base == 0.0 ? 0.0 : growth * base;
}

} // namespace

double UpgradableData::CostGrowth() const {
    return static_cast<double>(powf(CostMultipler, static_cast<float>(CurrentLevel)));
}

std::vector<double> UpgradableData::UpgradeCost() const {
    const double growth = CostGrowth();
    std::vector<double> cost;
    cost.reserve(BaseUpgradeCosts.size());
    for (const double base : BaseUpgradeCosts) {
        cost.push_back(Grown(base, growth));
    }
    return cost;
}

bool UpgradableData::PriceIsCountable() const {
    const std::vector<double> cost = UpgradeCost();
    return std::all_of(cost.begin(), cost.end(), [](double price) { return std::isfinite(price); });
}

std::vector<double> UpgradableData::UpgradeCostForLevels(int count) const {
    std::vector<double> total(BaseUpgradeCosts.size(), 0.0);
    for (int step = 0; step < count; ++step) {
        const double growth =
            static_cast<double>(powf(CostMultipler, static_cast<float>(CurrentLevel + step)));
        for (std::size_t r = 0; r < BaseUpgradeCosts.size(); ++r) {
            total[r] += Grown(BaseUpgradeCosts[r], growth);
        }
    }
    return total;
}

double UpgradableData::UpgradeResourceCost(int resourceId) const {
    return Grown(BaseUpgradeCosts[resourceId], CostGrowth());
}

bool UpgradableData::HasThresholdFor(int tier) const {
    return tier >= 0 && static_cast<std::size_t>(tier) < LevelsForTier.size();
}

int UpgradableData::LevelsForPreviousTier() const {
    if (CurrentTier < 1) {
        return 0;
    }
    // A tier past the table (loaded from an older, longer catalogue) counts from the last threshold.
    return HasThresholdFor(CurrentTier - 1) ? LevelsForTier[CurrentTier - 1] : LevelsForTier.back();
}

int UpgradableData::LevelsToNextTier() const {
    if (SameLevelsForEachTier) {
        return LevelsForTier[0];
    }
    return HasThresholdFor(CurrentTier) ? LevelsForTier[CurrentTier] - LevelsForPreviousTier() : 0;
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
    // The last threshold is the last tier: there is nothing further to upgrade to.
    return HasThresholdFor(CurrentTier) && CurrentLevel >= LevelsForTier[CurrentTier];
}
