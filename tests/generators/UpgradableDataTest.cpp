/*
 * Checks the arithmetic of a bare GeneratorData record, with no managers: progress to the next
 * tier, upgrade prices, upgrade time and storage limits. Each test sets only the fields its
 * formula reads and compares the results.
 */
#include "generators/GeneratorData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TierCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    bool sameLevels;
    std::vector<int> levelsForTier;
    int tier;
    int level;
    bool beingUpgraded;
    int levelsToNext;
    int progress;
    bool canBeUpgraded;
};

class TierRules : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierRules, FollowTheThresholds) {
    const TierCase& c = GetParam();
    GeneratorData data;
    data.SameLevelsForEachTier = c.sameLevels;
    data.LevelsForTier = c.levelsForTier;
    data.CurrentTier = c.tier;
    data.CurrentLevel = c.level;
    data.BeingUpgraded = c.beingUpgraded;
    EXPECT_EQ(data.LevelsToNextTier(), c.levelsToNext);
    EXPECT_EQ(data.ProgressToNextTier(), c.progress);
    EXPECT_EQ(data.CanBeUpgraded(), c.canBeUpgraded);
}

// With equal steps, tier 2 at level 15 has made 15 - 10 = 5 of 10. With thresholds, tier 2 at
// level 18 has made 18 - 10 = 8 of 25 - 10 = 15. Tier 0 can be upgraded at once, and an upgrade
// under way rules out another even at 30 of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TierRules,
    ::testing::Values(TierCase{"SameLevelsConstructionAtOnce", true, {10}, 0, 0, false, 10, 10, true},
                      TierCase{"SameLevelsTier1NeedsTen", true, {10}, 1, 9, false, 10, 9, false},
                      TierCase{"SameLevelsTier1AtTen", true, {10}, 1, 10, false, 10, 10, true},
                      TierCase{"SameLevelsTier2AtFifteen", true, {10}, 2, 15, false, 10, 5, false},
                      TierCase{"SameLevelsTier2AtTwenty", true, {10}, 2, 20, false, 10, 10, true},
                      TierCase{"ThresholdConstruction", false, {0, 10, 25}, 0, 0, false, 0, 0, true},
                      TierCase{"ThresholdTier2AtEighteen", false, {0, 10, 25}, 2, 18, false, 15, 8, false},
                      TierCase{"ThresholdTier2AtTwentyFive", false, {0, 10, 25}, 2, 25, false, 15, 15, true},
                      // Past the last threshold there is no further tier to reach.
                      TierCase{"ThresholdPastTheLastTier", false, {0, 10, 25}, 3, 40, false, 0, 15, false},
                      TierCase{"SameLevelsWhileUpgradingPastTable", true, {10}, 1, 30, true, 10, 30, false}),
    [](const ::testing::TestParamInfo<TierCase>& param) { return std::string(param.param.name); });

TEST(UpgradeCost, GrowsInSinglePrecisionPerEntry) {
    GeneratorData data;
    data.BaseUpgradeCosts = {100, 0, 2};
    data.CostMultipler = 1.15f;
    EXPECT_EQ(data.UpgradeCost(), data.BaseUpgradeCosts) << "level 0 costs exactly the base";
    data.CurrentLevel = 10;
    // The power is taken in single precision and only then widened. A double pow would differ in
    // the last digits and break the exact comparison below.
    const double growth = static_cast<double>(powf(1.15f, 10.0f));
    const std::vector<double> cost = data.UpgradeCost();
    ASSERT_EQ(cost.size(), 3u);
    EXPECT_EQ(cost[0], 100 * growth);
    EXPECT_EQ(cost[1], 0.0);
    // A literal value guards against the formula and the expectation drifting together: 1.15 to
    // the 10th is about 4.0456.
    EXPECT_NEAR(cost[0], 404.56, 0.01);
    EXPECT_NEAR(cost[2], 8.09, 0.01);
    EXPECT_EQ(data.UpgradeResourceCost(2), cost[2]);
}

TEST(UpgradeCost, AFreeResourceStaysFreeWhenTheGrowthOverflows) {
    GeneratorData data;
    data.BaseUpgradeCosts = {100, 0, 0};
    data.CostMultipler = 1.15f;
    struct Case {
        int Level;
        bool Countable;
    };
    // 1.15 to the power of 635 is past what single precision holds.
    for (const Case& c : {Case{634, true}, Case{635, false}, Case{5000, false}}) {
        SCOPED_TRACE(c.Level);
        data.CurrentLevel = c.Level;
        const std::vector<double> cost = data.UpgradeCost();
        EXPECT_EQ(std::isfinite(cost[0]), c.Countable);
        EXPECT_EQ(cost[1], 0.0) << "gems";
        EXPECT_EQ(cost[2], 0.0) << "bolts";
        EXPECT_EQ(data.UpgradeResourceCost(2), 0.0);
        // Ten levels from 634 already run into the overflow, so only the free resources are
        // checked: a zero base times infinity would be NaN.
        const std::vector<double> ten = data.UpgradeCostForLevels(10);
        EXPECT_EQ(ten[1], 0.0);
        EXPECT_EQ(ten[2], 0.0);
        EXPECT_EQ(data.PriceIsCountable(), c.Countable);
    }
}

TEST(UpgradeDuration, GrowsLinearlyWithTheTier) {
    GeneratorData data;
    data.TicksForTierUpgrade = 60;
    EXPECT_EQ(data.UpgradeTickRequired(), 60);
    data.CurrentTier = 2;
    // The time is 60 x (tier + 1), which gives 180 at tier 2 and 300 at tier 4.
    EXPECT_EQ(data.UpgradeTickRequired(), 180);
    data.CurrentTier = 4;
    EXPECT_EQ(data.UpgradeTickRequired(), 300);
}

TEST(Storage, IsFullOnlyAboveTheCapacity) {
    GeneratorData data;
    data.BaseResourceStorage = {100};
    data.StoredResources = {100};
    data.CurrentLevel = 1;
    // The comparison is strict: a store holding exactly its capacity does not count as full.
    EXPECT_FALSE(data.StorageFull(0));
    data.StoredResources[0] = 100.5;
    EXPECT_TRUE(data.StorageFull(0));
    // Level 0 has no capacity, so even a tenth of a unit is above it.
    data.CurrentLevel = 0;
    data.StoredResources[0] = 0.1;
    EXPECT_EQ(data.StorageForLevel(0, 0), 0.0);
    EXPECT_TRUE(data.StorageFull(0));
}

} // namespace
