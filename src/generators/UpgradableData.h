#pragma once

#include "engine/Picture.h"
#include "generators/UpgradableType.h"

#include <string>
#include <vector>

// What makes a thing upgradable: levels bought with resources and tiers reached through timed
// upgrades once enough levels are bought. Configuration and live state side by side; the
// catalogue holds the one instance the whole game shares.
struct UpgradableData {
    virtual ~UpgradableData() = default;

    UpgradableType Type = UpgradableType::Generator;
    int ID = 0;
    std::string Name;
    std::string Description;
    Picture UpgradableImage;
    int CurrentLevel = 0;
    int CurrentTier = 0;
    bool SameLevelsForEachTier = false;
    std::vector<int> LevelsForTier;
    int TicksForTierUpgrade = 0;
    std::vector<double> BaseUpgradeCosts;
    float CostMultipler = 1.0f;
    double ExpPerTier = 0.0;
    std::vector<Picture> ObjectModels;
    int CurrentUpgradeTicks = 0;
    bool BeingUpgraded = false;
    bool Unlocked = false;
    int UnlockedOnLevel = 0;

    // The price of the next level, one entry per entry of BaseUpgradeCosts.
    std::vector<double> UpgradeCost() const;
    double UpgradeResourceCost(int resourceId) const;
    // False once the growth has run past what single precision holds: such a level reads "MAX"
    // and cannot be bought.
    bool PriceIsCountable() const;
    // The price of the next `count` levels together, each at the price its own level will have.
    std::vector<double> UpgradeCostForLevels(int count) const;
    int UpgradeTickRequired() const { return TicksForTierUpgrade * (CurrentTier + 1); }
    int LevelsForPreviousTier() const;
    int LevelsToNextTier() const;
    int ProgressToNextTier() const;
    // Whether the next timed tier upgrade may start.
    bool CanBeUpgraded() const;

protected:
    // Whether LevelsForTier has an entry for that tier.
    bool HasThresholdFor(int tier) const;
    // The level-cost growth, CostMultipler to the power of the level, in single precision.
    double CostGrowth() const;
};
