/*
 * Checks the gem prices for finishing a generator's upgrade early and for buying a level, and that
 * a refused purchase changes neither gems nor generators. SetUp fills the price table and the
 * generators, then each test calls Init with its starting gems to build the managers and connect
 * the premium manager to them. The managers work on the fixture's own data, so tests set ticks and
 * balances directly in it and read results back from there.
 */
#include "meta/PremiumCurrencyManager.h"
#include "meta/PremiumCurrencyData.h"
#include "support/ManagersFixture.h"

namespace {

class PremiumCurrencyTest : public ManagersFixture {
protected:
    void SetUp() override {
        ManagersFixture::SetUp();
        // Limits in seconds of time left, where a value equal to a limit belongs to the next
        // bracket. The price is the bracket's number times UpgradeGemsCost: 59.99 s costs 2 gems,
        // 60 s costs 4 and 600 s costs 6. The time reduction starts at 0 and grows by 30 per
        // bracket.
        prices.UpgradeTimerReductionTresholds = {60, 600, 3600};
        prices.UpgradeTimeReduction = 30;
        prices.UpgradeGemsCost = 2;
        // Indexed by the generator's current tier, so a level costs 3 gems at tier 1 and 7 at tier
        // 2.
        prices.PointBuyGemsCost = {1, 3, 7, 11};
        // Two identical generators at tier 1, ready for their tier upgrade.
        generators = {MakeRunningGenerator(0, 1, 10), MakeRunningGenerator(1, 1, 10),
                      MakeRunningGenerator(2, 2, 30)};
    }

    // Resources are set before the managers are built, and the premium manager comes last because
    // it takes references to two of them. A test that needs another generator adds it before this
    // call.
    void Init(double gems) {
        economyData.Resources = {0, gems, 0, 0};
        InitManagers();
        premium = &world.CreateGameObject("PremiumCurrencyManager").AddComponent<PremiumCurrencyManager>();
        premium->Init(prices, *generatorsManager, *economy);
    }

    PremiumCurrencyData prices;
    PremiumCurrencyManager* premium = nullptr;
};

struct BracketCase {
    float secondsLeft;
    double price;
    float speedup;
};

TEST_F(PremiumCurrencyTest, SpeedUpPricesFollowTheBracketsOfTimeLeft) {
    Init(0);
    const BracketCase cases[] = {
        {0.0f, 2, 0},    {30.0f, 2, 0},   {59.99f, 2, 0},   {60.0f, 4, 30}, // strict comparison
        {599.0f, 4, 30}, {600.0f, 6, 60}, {3000.0f, 6, 60}, {3599.9f, 6, 60},
        {3600.0f, 5, 0}, {5000.0f, 5, 0}, // beyond the last bracket
    };
    for (const BracketCase& c : cases) {
        EXPECT_DOUBLE_EQ(premium->GetGemsSpeedupCost(c.secondsLeft), c.price) << c.secondsLeft << " s left";
        EXPECT_FLOAT_EQ(premium->GetUpgradeTimeSpeedup(c.secondsLeft), c.speedup)
            << c.secondsLeft << " s left";
    }
}

TEST_F(PremiumCurrencyTest, ASpeedUpPaysAndGivesExactlyTheTicksLeft) {
    Init(10);
    generatorsManager->UpgradeGenerator(0);
    // Generator 1 is the control: it gets the same upgrade and the same progress, but its last 40
    // ticks are added by hand instead of bought.
    generatorsManager->UpgradeGenerator(1);
    // 120 ticks at tier 1; 80 done, 40 left (40 seconds at one-second ticks).
    generators[0].CurrentUpgradeTicks = 80;
    generators[1].CurrentUpgradeTicks = 80;
    ASSERT_EQ(generatorsManager->GetUpgradeTicksLeft(0), 40);
    EXPECT_TRUE(premium->CanSpeedUpWithGems(generatorsManager->GetUpgradeTimeLeft(0)));

    premium->UseGemsForReward(GemsRewardType::GeneratorSpeedup, 0);
    generatorsManager->AddTicks(1, 40);

    EXPECT_DOUBLE_EQ(economy->Resource(Gems), 8.0) << "40 seconds left is the first bracket";
    EXPECT_FALSE(generators[0].BeingUpgraded);
    EXPECT_EQ(generators[0].CurrentTier, 2);
    // The same as 40 ticks given by hand, generation included.
    EXPECT_EQ(generators[0].CurrentGenerateTicks, generators[1].CurrentGenerateTicks);
    EXPECT_EQ(generators[0].StoredResources, generators[1].StoredResources);
    EXPECT_EQ(generators[0].CurrentTier, generators[1].CurrentTier);
}

TEST_F(PremiumCurrencyTest, RefusedSpeedUpsKeepTheGems) {
    // Three gems would pay for the first bracket at 2 but not for the second at 4, so the price of
    // the time left decides the refusal.
    Init(3);
    generatorsManager->UpgradeGenerator(0);
    generators[0].CurrentUpgradeTicks = 0; // 120 s left: 4 gems
    premium->UseGemsForReward(GemsRewardType::GeneratorSpeedup, 0);
    EXPECT_DOUBLE_EQ(economy->Resource(Gems), 3.0);
    EXPECT_TRUE(generators[0].BeingUpgraded);
    // With no upgrade running there is nothing to finish.
    ASSERT_FALSE(generators[1].BeingUpgraded);
    premium->UseGemsForReward(GemsRewardType::GeneratorSpeedup, 1);
    EXPECT_DOUBLE_EQ(economy->Resource(Gems), 3.0);
    EXPECT_EQ(generators[1].CurrentTier, 1);
}

struct LevelCase {
    int id;
    double gems;
    bool bought;
};

TEST_F(PremiumCurrencyTest, ALevelForGemsIsPricedByTierAndBringsNoExperience) {
    // Has tier 1 and, with 20 gems in its case, far more than the price of 3, so only the top
    // level can stop the purchase.
    generators.push_back(MakeRunningGenerator(3, 1, GeneratorsManager::MaxLevel));
    Init(0);
    // At the top level the gems buy nothing and stay.
    const LevelCase cases[] = {{0, 2.9, false}, {0, 3, true}, {2, 6.5, false}, {2, 20, true}, {3, 20, false}};
    // Counts over all five cases; the two levels bought must raise no level-up event.
    int levelEvents = 0;
    generatorsManager->OnLevelUp.Subscribe([&](int) { ++levelEvents; });
    for (const LevelCase& c : cases) {
        // Gives each case its own balance, whatever the previous one left. Generator 0 is refused
        // at 2.9 gems and served at exactly 3; generator 2 is refused at 6.5 and keeps 13 of its
        // 20 after paying 7.
        economyData.Resources[Gems] = c.gems;
        GeneratorData& generator = generators[static_cast<std::size_t>(c.id)];
        // Copied before the purchase, because `generator` refers to the live data and its level
        // changes with it.
        const int level = generator.CurrentLevel;
        const double price = prices.PointBuyGemsCost[static_cast<std::size_t>(generator.CurrentTier)];
        EXPECT_DOUBLE_EQ(premium->GetGemsUpgradeCost(c.id), price);
        EXPECT_EQ(premium->CanBuyUpgradePointWithGems(c.id), c.bought);
        premium->UseGemsForReward(GemsRewardType::GeneratorUpgrade, c.id);
        EXPECT_EQ(generator.CurrentLevel, c.bought ? level + 1 : level) << "generator " << c.id;
        EXPECT_DOUBLE_EQ(economy->Resource(Gems), c.bought ? c.gems - price : c.gems);
    }
    EXPECT_DOUBLE_EQ(player->GetExperience(), 0.0);
    EXPECT_EQ(levelEvents, 0);
    EXPECT_DOUBLE_EQ(economy->Resource(Gold), 0.0) << "no other resource is taken";
}

} // namespace
