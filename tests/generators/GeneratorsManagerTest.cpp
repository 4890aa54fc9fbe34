/*
 * Checks the manager's rules over a whole list of generators: lookup by id, ticks earned while
 * away, bought and granted levels, unlocking and totals. Records and upgrades are filled in before
 * InitManagers, which creates the generator objects and hands out the ticks away. Balances and
 * experience are set after it, just before the purchase or level-up under test.
 */
#include "support/ManagersFixture.h"

#include "engine/GameObject.h"

#include <limits>

namespace {

class GeneratorsManagerTest : public ManagersFixture {};

// Names and order come from the position in the list and lookups from the id, so gaps or disorder
// in the ids do no harm.
TEST_F(GeneratorsManagerTest, CreatesOneNamedObjectPerPositionWhateverTheIds) {
    generators = {MakeGenerator(7), MakeGenerator(3), MakeGenerator(12)};
    InitManagers();
    const auto& children = generatorsManager->gameObject().Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->Name(), "Generator 0");
    EXPECT_EQ(children[2]->Name(), "Generator 2");
    EXPECT_EQ(children[1]->GetComponent<Generator>()->GeneratorID(), 3);
    // The same address shows that the manager hands out the fixture's own record, not a copy, so
    // the list must not be resized once InitManagers has run.
    EXPECT_EQ(generatorsManager->GetGeneratorData(12), &generators[2]);
    EXPECT_EQ(generatorsManager->GetGeneratorData(99), nullptr);
}

TEST_F(GeneratorsManagerTest, LookupTakesTheFirstOfTwoEqualIds) {
    generators = {MakeGenerator(4), MakeGenerator(4)};
    InitManagers();
    EXPECT_EQ(generatorsManager->GetGeneratorData(4), &generators[0]);
    // Both lookups must settle on the same entry, or the object and the record found for an id
    // would belong to different generators.
    EXPECT_EQ(generatorsManager->GetGenerator(4), generatorsManager->Generators()[0]);
}

struct TicksAwayCase {
    int ticksAway;
    float offlineMinutes;
    int expectedTicks;
};

class TicksAway : public GeneratorsManagerTest, public ::testing::WithParamInterface<TicksAwayCase> {};

TEST_P(TicksAway, AreCappedAtADayPlusTheOfflineUpgrade) {
    const TicksAwayCase& c = GetParam();
    generators = {MakeRunningGenerator(1, 1, 1), MakeRunningGenerator(2, 1, 1)};
    for (auto& generator : generators) {
        // A requirement no case can reach keeps any generation from using up ticks, so
        // CurrentGenerateTicks shows exactly what was granted.
        generator.TicksRequiredToGenerate = 1'000'000'000;
    }
    UpgradesData offline;
    offline.UpgradeType = UpgradeType::OfflineTime;
    // At level 1 the modifier is the whole bonus, counted in minutes.
    offline.ModifierPerLevel = c.offlineMinutes;
    offline.Level = 1;
    offline.MaxLevel = 1;
    upgrades = {offline};
    InitManagers(c.ticksAway);
    // The ticks away are not shared out: each generator receives the full amount.
    for (const auto& generator : generators) {
        EXPECT_EQ(generator.CurrentGenerateTicks, c.expectedTicks);
    }
}

// A day is 24 x 3600 = 86,400 ticks, so 100,000 are cut to that and 50,000 pass whole. Thirty
// offline minutes add 30 x 60 = 1,800 and raise the cap to 88,200.
INSTANTIATE_TEST_SUITE_P(Cases, TicksAway,
                         ::testing::Values(TicksAwayCase{100'000, 0.0f, 86'400},
                                           TicksAwayCase{50'000, 0.0f, 50'000},
                                           TicksAwayCase{100'000, 30.0f, 88'200}, TicksAwayCase{0, 0.0f, 0}));

TEST_F(GeneratorsManagerTest, BuyingALevelPaysTheCurrentPriceThenRaisesTheLevel) {
    generators = {MakeRunningGenerator(1, 1, 5)};
    InitManagers();
    // Taken before the purchase, because the price depends on the level. A balance of exactly this
    // price is enough and ends at 0.
    const double price = generators[0].UpgradeCost()[Gold];
    economyData.Resources[Gold] = price;
    int levelSeen = -1;
    generatorsManager->OnLevelUp.Subscribe([&](int id) { levelSeen = generatorsManager->GetLevel(id); });
    generatorsManager->LevelUp(1);
    // The event comes before the level rises, so a handler that asks for the level gets the old
    // one.
    EXPECT_EQ(levelSeen, 5);
    EXPECT_EQ(generators[0].CurrentLevel, 6);
    EXPECT_EQ(economyData.Resources[Gold], 0.0);
    EXPECT_EQ(player->GetExperience(), 1.0);
}

TEST_F(GeneratorsManagerTest, AnUnaffordableEntryRefusesTheLevel) {
    generators = {MakeRunningGenerator(1, 1, 5)};
    generators[0].BaseUpgradeCosts = {1, 0, 2};
    InitManagers();
    // Gold is plentiful, but one bolt does not cover a base price of two. The refusal must come
    // before any payment, or the gold would be gone without a level.
    economyData.Resources = {1000, 0, 1, 0};
    bool raised = false;
    generatorsManager->OnLevelUp.Subscribe([&](int) { raised = true; });
    EXPECT_FALSE(generatorsManager->CanBuyLevel(1));
    generatorsManager->LevelUp(1);
    EXPECT_FALSE(raised);
    EXPECT_EQ(generators[0].CurrentLevel, 5);
    EXPECT_EQ(economyData.Resources, (std::vector<double>{1000, 0, 1, 0}));
}

TEST_F(GeneratorsManagerTest, APricePastWhatTheGameCanCountIsRefusedToAnyBalance) {
    const double infinity = std::numeric_limits<double>::infinity();
    // One building priced in gold, one in bolts, both far past where 1.15 to the level overflows.
    generators = {MakeRunningGenerator(1, 1, 5000), MakeRunningGenerator(2, 1, 5000)};
    generators[0].BaseUpgradeCosts = {100, 0, 0};
    generators[1].BaseUpgradeCosts = {0, 0, 5};
    for (GeneratorData& record : generators) {
        record.CostMultipler = 1.15f;
    }
    InitManagers();
    // Even a balance that has overflowed too does not buy a level that reads "MAX".
    economyData.Resources = {infinity, infinity, infinity, 0};
    // Infinity >= infinity holds, so comparing balance with price would allow the purchase, and
    // paying would leave infinity - infinity, which is NaN. The two buildings show that the
    // refusal does not depend on which resource carries the price.
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(generatorsManager->CanBuyLevel(id));
        generatorsManager->LevelUp(id);
        EXPECT_EQ(generatorsManager->GetLevel(id), 5000);
    }
    EXPECT_EQ(player->GetExperience(), 0.0);
}

TEST_F(GeneratorsManagerTest, GrantedLevelsCostNothingAndRaiseNothing) {
    generators = {MakeRunningGenerator(1, 1, 5)};
    InitManagers();
    bool raised = false;
    generatorsManager->OnLevelUp.Subscribe([&](int) { raised = true; });
    // Granted levels take 5 to 8 without the event and the point of experience that a bought level
    // brings; a grant of 0 changes nothing.
    generatorsManager->AddLevels(1, 3);
    generatorsManager->AddLevels(1, 0);
    EXPECT_EQ(generators[0].CurrentLevel, 8);
    EXPECT_FALSE(raised);
    EXPECT_EQ(player->GetExperience(), 0.0);
}

struct TopLevelCase {
    int level;
    int added;
    int expected;
};

TEST_F(GeneratorsManagerTest, LevelsStopAtTheTopLevelHoweverTheyCome) {
    constexpr int Top = GeneratorsManager::MaxLevel;
    // In turn: a grant that overshoots is cut, one that lands exactly on the top is kept whole,
    // one at the top does nothing, one that stops just short is not rounded up, and a negative one
    // is ignored.
    const TopLevelCase cases[] = {
        {Top - 1, 88, Top}, {Top - 1000, 1000, Top}, {Top, 1, Top}, {Top - 10, 9, Top - 1}, {5, -3, 5},
    };
    generators.clear();
    for (const TopLevelCase& c : cases) {
        // Each id equals its position, so the same index serves for AddLevels and for reading the
        // record back.
        generators.push_back(MakeRunningGenerator(static_cast<int>(generators.size()), 1, c.level));
    }
    // Nor are levels bought past it, however rich the player.
    const int rich = static_cast<int>(generators.size());
    generators.push_back(MakeRunningGenerator(rich, 1, Top));
    // Without growth the price stays at its base even at this level, so the refusal can only come
    // from the level limit and not from an overflowing price.
    generators.back().CostMultipler = 1.0f;
    InitManagers();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        generatorsManager->AddLevels(static_cast<int>(i), cases[i].added);
        EXPECT_EQ(generators[i].CurrentLevel, cases[i].expected) << cases[i].level << " + " << cases[i].added;
    }
    economyData.Resources[Gold] = 1e300;
    EXPECT_FALSE(generatorsManager->CanBuyLevel(rich));
    generatorsManager->LevelUp(rich);
    EXPECT_EQ(generatorsManager->GetLevel(rich), Top);
    EXPECT_EQ(economyData.Resources[Gold], 1e300);
}

TEST_F(GeneratorsManagerTest, PlayerLevelUpUnlocksInCatalogueOrder) {
    generators = {MakeGenerator(1), MakeGenerator(2), MakeGenerator(3), MakeGenerator(4)};
    generators[0].UnlockedOnLevel = 0;
    generators[0].Unlocked = true;
    generators[1].UnlockedOnLevel = 1;
    generators[2].UnlockedOnLevel = 2;
    generators[3].UnlockedOnLevel = 1;
    InitManagers();
    std::vector<int> unlocked;
    generatorsManager->OnUnlocked.Subscribe([&](int id) { unlocked.push_back(id); });
    // Exactly the first threshold, so the player reaches level 1 and no further. Ids 2 and 4
    // unlock, 3 waits for level 2, and 1 raises no event because it was already unlocked.
    playerData.Exp = 100;
    player->TryLevelUp();
    EXPECT_EQ(unlocked, (std::vector<int>{2, 4}));
    EXPECT_EQ(generatorsManager->UnlockedGenerators(), (std::vector<int>{1, 2, 4}));
}

TEST_F(GeneratorsManagerTest, RateCountsInactiveGeneratorsWithLevelAndTier) {
    generators = {MakeRunningGenerator(1, 1, 1), MakeRunningGenerator(2, 1, 1), MakeGenerator(3)};
    generators[1].Active = false;
    InitManagers();
    // Two generators at 15 gold per four ticks give 7.5 a second. The inactive one counts in full,
    // while the third has no level or tier yet and adds nothing.
    EXPECT_DOUBLE_EQ(generatorsManager->ResourcePerSecondFromRunningGenerators(Gold), 2 * 15.0 / 4);
    EXPECT_EQ(generatorsManager->ResourcePerSecondFromRunningGenerators(Bolt), 0.0);
}

TEST_F(GeneratorsManagerTest, UpgradeTimeLeftAndProgress) {
    generators = {MakeRunningGenerator(1, 1, 10)};
    generators[0].BeingUpgraded = true;
    generators[0].CurrentUpgradeTicks = 30;
    InitManagers();
    // At tier 1 the upgrade takes 60 x 2 = 120 ticks, so 30 done leave 90, or 90 seconds at one
    // tick a second, and a progress of 30 / 120.
    EXPECT_EQ(generatorsManager->GetUpgradeTicksLeft(1), 90);
    EXPECT_FLOAT_EQ(generatorsManager->GetUpgradeTimeLeft(1), 90.0f);
    EXPECT_FLOAT_EQ(generatorsManager->GetUpgradeProgress(1), 0.25f);
}

TEST_F(GeneratorsManagerTest, NoUnlockedGeneratorGivesAnEmptyList) {
    generators = {MakeGenerator(1)};
    InitManagers();
    EXPECT_TRUE(generatorsManager->UnlockedGenerators().empty());
}

} // namespace
