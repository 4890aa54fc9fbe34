/*
 * Feeds ticks to generators through clock ticks, taps and grants, and checks what comes out:
 * resources paid or stored, events raised and upgrades finished. Each test fills the fixture's
 * records and calls InitManagers, then Watch if it needs the events, because Watch subscribes on
 * the managers. The records stay shared with the managers, so a level or flag changed afterwards
 * shows in the next call.
 */
#include "support/ManagersFixture.h"

namespace {

class GeneratorTest : public ManagersFixture {
protected:
    // Gold paid out so far, and the generated events seen.
    void Watch() {
        // One event comes for each resource of the record, zero amounts included, so a single
        // generation of a two-resource record adds two entries.
        economy->OnResourceAdded.Subscribe(
            [this](EconomyManager&, const AddResourceEvent& added) { paid.push_back(added.Amount); });
        generatorsManager->OnGenerated.Subscribe([this](int id) { generatedIds.push_back(id); });
        generatorsManager->OnLevelUp.Subscribe([this](int id) {
            levelUps.push_back(id);
            // Read inside the handler to show whether the tier rises before or after the event; -1
            // means that no level-up came.
            tierAtLevelUp = generatorsManager->GetTier(id);
        });
    }
    std::vector<double> paid;
    std::vector<int> generatedIds;
    std::vector<int> levelUps;
    int tierAtLevelUp = -1;
};

TEST_F(GeneratorTest, OutputGrowsWithTierLevelAndModifier) {
    generators = {MakeRunningGenerator(1, 2, 3)};
    UpgradesData boost;
    boost.ModifierPerLevel = 0.25f;
    boost.MaxLevel = 4;
    upgrades = {boost};
    InitManagers();
    // 10 x 2 x 1.5^3 = 67.5 per generation; four ticks of one second each.
    EXPECT_DOUBLE_EQ(GeneratorAt(0).ResourcePerSecond(Gold), 16.875);
    EXPECT_DOUBLE_EQ(generatorsManager->ResourcePerSecondForLevel(1, Gold, 0), 20.0 / 4);
    // Two levels of 0.25 make a factor of 1 + 0.5 = 1.5, which counts without another
    // InitManagers.
    upgrades[0].Level = 2;
    EXPECT_DOUBLE_EQ(GeneratorAt(0).ResourcePerSecond(Gold), 16.875 * 1.5);
    // A generator at level 0 makes nothing, although ResourcePerSecondForLevel above gives 20 / 4
    // = 5 for level 0: the zero belongs to the running rate, not to the growth formula.
    generators[0].CurrentLevel = 0;
    EXPECT_EQ(GeneratorAt(0).ResourcePerSecond(Gold), 0.0);
}

TEST_F(GeneratorTest, WhatIsNotMadeStaysZeroWhenTheGrowthOverflows) {
    // Gold only, at a level where 1.5 to the level is past single precision; gems grow too.
    generators = {MakeRunningGenerator(1, 1, 300)};
    // With a base of 0 and a growth of infinity, a plain product would be NaN, which fails the
    // comparison with 0 and would spoil the balance it is added to.
    generators[0].BaseResourceGeneration = {10, 0};
    generators[0].ResourceGenerationMultipler = {1.5f, 1.5f};
    generators[0].BaseResourceStorage = {100, 100};
    generators[0].StoredResources = {0, 0};
    InitManagers();
    Watch();
    EXPECT_EQ(GeneratorAt(0).ResourcePerSecond(Gems), 0.0);
    GeneratorAt(0).AddTicks(4, false);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[Gems], 0.0);
    EXPECT_EQ(economyData.Resources[Gems], 0.0);
    // Before construction the tier is 0, and a tier of 0 makes nothing whatever the level.
    generators[0].CurrentTier = 0;
    EXPECT_EQ(GeneratorAt(0).ResourcePerSecond(Gold), 0.0);
}

TEST_F(GeneratorTest, ClockTicksGenerateEveryFourthTick) {
    generators = {MakeRunningGenerator(1, 1, 1)};
    InitManagers();
    Watch();
    for (int tick = 1; tick <= 12; ++tick) {
        GeneratorAt(0).HandleTick();
        // Integer division gives the generations due: 0 after tick 3, 1 after tick 4 and 3 after
        // tick 12.
        EXPECT_EQ(generatedIds.size(), static_cast<std::size_t>(tick / 4)) << "after tick " << tick;
    }
    EXPECT_DOUBLE_EQ(economyData.Resources[Gold], 3 * 15.0);
}

struct GrantCase {
    bool allowMultiple;
    int granted;
    int expectedGenerations;
    // What CurrentGenerateTicks holds after the grant: the remainder when several generations are
    // allowed, otherwise 0.
    int ticksLeft;
};

class GrantedTicks : public GeneratorTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantedTicks, ProduceAtOnceOrOnce) {
    const GrantCase& c = GetParam();
    generators = {MakeRunningGenerator(1, 1, 1)};
    generators[0].AllowMultipleGeneratePerTick = c.allowMultiple;
    InitManagers();
    Watch();
    GeneratorAt(0).AddTicks(c.granted, true);
    EXPECT_EQ(generators[0].CurrentGenerateTicks, c.ticksLeft);
    EXPECT_EQ(generatedIds.size(), 1u) << "one generated event per check";
    EXPECT_DOUBLE_EQ(economyData.Resources[Gold], 15.0 * c.expectedGenerations);
}

// Ten ticks at four a generation make 2 generations and leave 2, or make 1 and drop the other 6.
// The large grant makes 2,160,000 / 4 = 540,000 generations, yet still raises one event.
INSTANTIATE_TEST_SUITE_P(Cases, GrantedTicks,
                         ::testing::Values(GrantCase{true, 10, 2, 2}, GrantCase{false, 10, 1, 0},
                                           GrantCase{true, 2'160'000, 540'000, 0}));

TEST_F(GeneratorTest, TapsFeedTheUpgradeWhileItRuns) {
    generators = {MakeRunningGenerator(1, 1, 1)};
    InitManagers();
    Watch();
    GeneratorAt(0).Clicked();
    EXPECT_EQ(generatedIds.size(), 1u) << "four ticks per tap, four per generation";
    generators[0].BeingUpgraded = true;
    GeneratorAt(0).Clicked();
    EXPECT_EQ(generators[0].CurrentUpgradeTicks, 4);
    EXPECT_EQ(generators[0].CurrentGenerateTicks, 0);
    EXPECT_EQ(generatedIds.size(), 1u);
}

TEST_F(GeneratorTest, FinishingConstructionGrantsTheFirstLevel) {
    generators = {MakeGenerator(7)};
    generators[0].Unlocked = true;
    InitManagers();
    Watch();
    generatorsManager->UpgradeGenerator(7);
    ASSERT_TRUE(generators[0].BeingUpgraded);
    // Construction takes 60 ticks, so 59 must leave it unfinished and the next one completes it.
    for (int tick = 0; tick < 59; ++tick) {
        GeneratorAt(0).HandleTick();
    }
    EXPECT_TRUE(levelUps.empty());
    GeneratorAt(0).HandleTick();
    EXPECT_EQ(levelUps, (std::vector<int>{7}));
    EXPECT_EQ(tierAtLevelUp, 0) << "the tier rises after the level-up event";
    EXPECT_EQ(generators[0].CurrentLevel, 1);
    EXPECT_EQ(generators[0].CurrentTier, 1);
    EXPECT_TRUE(generators[0].Active);
    EXPECT_FALSE(generators[0].BeingUpgraded);
    EXPECT_EQ(generators[0].CurrentUpgradeTicks, 0);
}

TEST_F(GeneratorTest, LaterTierUpgradeKeepsTheLevel) {
    generators = {MakeRunningGenerator(1, 1, 12)};
    InitManagers();
    Watch();
    generatorsManager->UpgradeGenerator(1);
    // From tier 1 the upgrade takes 60 x 2 = 120 ticks, and false lets the grant reach it. Only
    // construction gives a level, so no level-up event comes here.
    GeneratorAt(0).AddTicks(120, false);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_EQ(generators[0].CurrentLevel, 12);
    EXPECT_EQ(generators[0].CurrentTier, 2);
}

TEST_F(GeneratorTest, OnlyToGenerateLeavesTheUpgradeAlone) {
    generators = {MakeRunningGenerator(1, 1, 12)};
    generators[0].BeingUpgraded = true;
    InitManagers();
    // The grant is far more than the upgrade needs, so a single tick leaking into it would show in
    // the counter.
    GeneratorAt(0).AddTicks(1000, true);
    EXPECT_EQ(generators[0].CurrentUpgradeTicks, 0);
    EXPECT_TRUE(generators[0].BeingUpgraded);
}

TEST_F(GeneratorTest, WithoutClockTicksOnlyTapsAndGrantsMoveIt) {
    generators = {MakeRunningGenerator(1, 1, 1)};
    generators[0].ReceiveTicks = false;
    InitManagers();
    GeneratorAt(0).HandleTick();
    EXPECT_EQ(generators[0].CurrentGenerateTicks, 0);
    // Three ticks stay below the four of a generation, so the counter still holds them when it is
    // read.
    GeneratorAt(0).AddTicks(3, false);
    EXPECT_EQ(generators[0].CurrentGenerateTicks, 3);
}

TEST_F(GeneratorTest, StoringGeneratorKeepsFillingPastItsCapacity) {
    generators = {MakeRunningGenerator(1, 1, 1)};
    generators[0].StoreGeneratedAmount = true;
    InitManagers();
    Watch();
    // Forty ticks are ten generations of 15, which gives 150 in the store and no payment until it
    // is collected.
    GeneratorAt(0).AddTicks(4 * 10, false);
    EXPECT_DOUBLE_EQ(generators[0].StoredResources[Gold], 150.0);
    EXPECT_TRUE(generators[0].StorageFull(Gold));
    EXPECT_TRUE(paid.empty());
    generatorsManager->CollectFromGenerator(1);
    EXPECT_EQ(paid, (std::vector<double>{150.0}));
    EXPECT_EQ(generators[0].StoredResources[Gold], 0.0);
    generatorsManager->CollectFromGenerator(1);
    EXPECT_EQ(paid, (std::vector<double>{150.0, 0.0})) << "an empty store still reports 0";
}

} // namespace
