/*
 * Checks buying a time skip with gems, at prices and tick counts set by the fixture. Each case
 * starts an upgrade, tries the purchase and then compares the gems, the generators' ticks and the
 * upgrade with what that skip should give. A listener on OnGenerated notes the gem balance
 * whenever a generator produces, which shows whether payment came before the ticks.
 */
#include "meta/TimeSkipManager.h"
#include "meta/BoostsData.h"
#include "support/ManagersFixture.h"

namespace {

class TimeSkipTest : public ManagersFixture {
protected:
    void SetUp() override {
        ManagersFixture::SetUp();
        boosts.TicksForTimeSkip = {40, 400, 4000};
        boosts.CostForTimeSkip = {20, 60, 100};
        generators = {MakeRunningGenerator(0, 1, 10), MakeRunningGenerator(1, 1, 3), MakeGenerator(2)};
    }

    // The gems go into the second resource slot before the managers are created, so each case
    // begins with exactly the balance it names.
    void Init(double gems) {
        economyData.Resources = {0, gems, 0, 0};
        InitManagers();
        timeSkip = &world.CreateGameObject("TimeSkipManager").AddComponent<TimeSkipManager>();
        timeSkip->Init(*generatorsManager, *economy, boosts);
    }

    BoostsData boosts;
    TimeSkipManager* timeSkip = nullptr;
};

// The cases sit close to the prices: 19 and 20 gems against a price of 20, and 59.5 against 60, so
// a balance must not be rounded up to reach the price.
struct SkipCase {
    const char* name;
    TimeSkipLevel level;
    double gems;
    bool bought;
};

class TimeSkipPurchases : public TimeSkipTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TimeSkipPurchases, PaysFirstThenEveryGeneratorGetsTheTicks) {
    const SkipCase& c = GetParam();
    Init(c.gems);
    generatorsManager->UpgradeGenerator(0);
    ASSERT_TRUE(generators[0].BeingUpgraded);
    const int ticks = timeSkip->SkipTicks(c.level);
    const double price = timeSkip->CostForSkip(c.level);
    EXPECT_EQ(timeSkip->CanSkipTime(c.level), c.bought);
    std::vector<double> gemsWhenGenerated;
    // Subscribed after the upgrade has started and just before the purchase, so the list holds
    // only balances seen during the skip.
    generatorsManager->OnGenerated.Subscribe(
        [&](int) { gemsWhenGenerated.push_back(economy->Resource(Gems)); });

    timeSkip->SkipTimeIfPossibe(c.level);

    EXPECT_DOUBLE_EQ(economy->Resource(Gems), c.bought ? c.gems - price : c.gems);
    if (!c.bought) {
        EXPECT_TRUE(gemsWhenGenerated.empty());
        EXPECT_EQ(generators[0].CurrentUpgradeTicks, 0);
        EXPECT_EQ(generators[1].CurrentGenerateTicks, 0);
        return;
    }
    // Without this the loop below would pass on an empty list and prove nothing about the order.
    ASSERT_FALSE(gemsWhenGenerated.empty());
    for (const double gems : gemsWhenGenerated) {
        EXPECT_DOUBLE_EQ(gems, c.gems - price) << "the gems are gone before any tick lands";
    }
    // The running upgrade advances too (it needs 120 ticks at tier 1).
    EXPECT_EQ(generators[0].CurrentTier, ticks >= 120 ? 2 : 1);
    // The short skip's 40 ticks leave the upgrade running at tier 1, while 400 or 4000 finish it
    // and reach tier 2.
    EXPECT_EQ(generators[0].BeingUpgraded, ticks < 120);
    EXPECT_EQ(generators[2].CurrentGenerateTicks, 0) << "an inactive generator gathers nothing";
}

INSTANTIATE_TEST_SUITE_P(Levels, TimeSkipPurchases,
                         ::testing::Values(SkipCase{"ShortTooFewGems", TimeSkipLevel::Short, 19, false},
                                           SkipCase{"ShortExactGems", TimeSkipLevel::Short, 20, true},
                                           SkipCase{"MediumTooFewGems", TimeSkipLevel::Medium, 59.5, false},
                                           SkipCase{"Medium", TimeSkipLevel::Medium, 100, true},
                                           SkipCase{"Long", TimeSkipLevel::Long, 150, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
