/*
 * Covers the coins and gems that appear for picking up: how often a spawn is asked for, and what a
 * pick-up pays. The number of active spots sets the coin interval, ticks count up to it and raise
 * OnSpawn, and ResourceCollected pays and then raises OnCollect. The per-resource lists are
 * parallel and indexed by resource, with Gold first and Gems second. Most tests use records made
 * in code; the last one starts the whole game to check the wiring and the facade.
 */
#include "support/GameFixture.h"
#include "support/MetaFixture.h"
#include "ui/framework/UICollectiblesController.h"

namespace {

class CollectiblesManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // Read together with the amounts on the next line: from 1 spot the interval is 120 ticks,
        // from 3 it is 90 and from 6 it is 60.
        collectiblesData.TicksTresholds = {120, 90, 60};
        collectiblesData.SpawnersAmounts = {1, 3, 6};
        collectiblesData.ResourceLevelMultipler = {1, 1};
        collectiblesData.ResourcesToGet = {0, 2};
        collectiblesData.IsPremiumResource = {false, true};
        collectiblesData.ResourceSpawnersCount = {0, 0};
        // The 200 for gold is none of the three steps, so a test can tell an untouched interval
        // from one set by the spots.
        collectiblesData.TicksToSpawn = {200, 300};
        collectiblesData.CurrentTicks = {0, 0};
        economyData.Resources = {0, 0, 0, 0};
    }

    // A running gold generator earning the given gold per second (one-second ticks).
    void RunGeneratorEarning(double goldPerSecond) {
        GeneratorData generator = MakeRunningGenerator(0, 1, 1);
        generator.ResourceGenerationMultipler = {1.0f};
        generator.TicksRequiredToGenerate = 4;
        // One generation takes four one-second ticks, so it must yield four times the wanted rate:
        // 10 gold a second means 40 each time.
        generator.BaseResourceGeneration = {goldPerSecond * 4.0};
        generators = {generator};
    }

    // At level 1 the upgrade's effect equals the step, so a modifier of 0.5 means half as much
    // again.
    void GiveCollectiblesUpgrade(float modifier) {
        UpgradesData upgrade;
        upgrade.ID = 0;
        upgrade.UpgradeType = UpgradeType::CollectiblesAmount;
        upgrade.ModifierPerLevel = modifier;
        upgrade.Level = 1;
        upgrade.MaxLevel = 5;
        upgrade.CostPerLevel = {1, 1, 1, 1, 1};
        upgrades = {upgrade};
    }

    // The manager offers only single steps up and down, so the count is walked to its target and
    // the interval is worked out anew on the way. At most one of the two loops runs.
    void SetCoinSpots(int count) {
        while (collectibles->ResourceSpawnersCount(Gold) < count) {
            collectibles->AddToResourceSpawnersCount(Gold);
        }
        while (collectibles->ResourceSpawnersCount(Gold) > count) {
            collectibles->RemoveFromResourceSpawnersCount(Gold);
        }
    }
};

TEST_F(CollectiblesManagerTest, TheCoinIntervalFollowsTheLastStepTheActiveSpotsReach) {
    InitAll();
    struct Case {
        int spots;
        int interval;
    };
    // Spots come and go one at a time, as they wake and sleep; with none left the interval of
    // the last spot stays.
    for (const Case& c : {Case{1, 120}, Case{2, 120}, Case{3, 90}, Case{5, 90}, Case{6, 60}, Case{9, 60},
                          Case{4, 90}, Case{3, 90}, Case{2, 120}, Case{1, 120}, Case{0, 120}}) {
        SetCoinSpots(c.spots);
        EXPECT_EQ(collectiblesData.TicksToSpawn[Gold], c.interval) << c.spots << " spots";
    }
}

TEST_F(CollectiblesManagerTest, BelowTheFirstStepTheAuthoredIntervalStaysAndGemSpotsNeverChangeTheirs) {
    InitAll();
    collectibles->AddToResourceSpawnersCount(Gems);
    collectibles->AddToResourceSpawnersCount(Gems);
    EXPECT_EQ(collectibles->ResourceSpawnersCount(Gems), 2);
    EXPECT_EQ(collectiblesData.TicksToSpawn[Gems], 300) << "a premium interval is fixed";
    collectibles->RemoveFromResourceSpawnersCount(Gems);
    EXPECT_EQ(collectibles->ResourceSpawnersCount(Gems), 1);
    EXPECT_EQ(collectiblesData.TicksToSpawn[Gems], 300);
    EXPECT_EQ(collectiblesData.TicksToSpawn[Gold], 200) << "no coin spot yet: the authored interval";
    // The lists have two entries, so index 7 must be turned away before it is used on them.
    collectibles->AddToResourceSpawnersCount(7);
    EXPECT_EQ(collectibles->ResourceSpawnersCount(7), 0) << "a stray kind is refused";
}

// With intervals of 3 and 5, gold is due on ticks 3, 6, 9, 12 and 15 and gems on 5, 10 and 15.
// Both fall on tick 15, where gold comes first, and both counters are back at 0 afterwards.
TEST_F(CollectiblesManagerTest, EachResourceAsksForASpawnWhenItsIntervalHasPassed) {
    collectiblesData.TicksToSpawn = {3, 5};
    InitAll();
    std::vector<std::pair<int, int>> spawns; // tick, resource
    int tick = 0;
    tickManager->OnTick.Subscribe([&tick] { ++tick; });
    collectibles->OnSpawn.Subscribe([&](int resource) { spawns.emplace_back(tick, resource); });
    for (int i = 0; i < 15; ++i) {
        tickManager->OnTick.Raise();
    }
    // The counter subscribed before the test's, so it reads one tick behind inside the spawn.
    EXPECT_EQ(
        spawns,
        (std::vector<std::pair<int, int>>{
            {2, Gold}, {4, Gems}, {5, Gold}, {8, Gold}, {9, Gems}, {11, Gold}, {14, Gold}, {14, Gems}}));
    EXPECT_EQ(collectiblesData.CurrentTicks, (std::vector<int>{0, 0}));
}

TEST_F(CollectiblesManagerTest, OnATickTheQuestsMoveBeforeAPickUpIsAskedFor) {
    questData = {MakeQuest(1, 1, 1)};
    unitData = {MakeUnit(1)};
    unitData[0].Unlocked = true;
    collectiblesData.TicksToSpawn = {1, 300};
    InitAll();
    quests->StartQuest(1, 1);
    // Starts at -1 so that a handler that never ran is not mistaken for a quest without ticks.
    // Reading 1 inside the handler shows that the quest had already moved.
    int questTicksAtSpawn = -1;
    collectibles->OnSpawn.Subscribe([&](int) { questTicksAtSpawn = unitData[0].CurrentQuestTicks; });
    tickManager->OnTick.Raise();
    EXPECT_EQ(questTicksAtSpawn, 1);
}

TEST_F(CollectiblesManagerTest, APickUpPaysItsAmountAndCountsForCollectibleAchievements) {
    RunGeneratorEarning(1.0);
    // A modifier of 0 changes nothing yet, but the record has to exist before InitAll so that the
    // cases can edit it later.
    GiveCollectiblesUpgrade(0.0f);
    AchivementData achivement;
    achivement.ID = 0;
    achivement.Title = "Collector";
    achivement.Type = AchivementType::Collectible;
    achivement.Goal = {10};
    achivement.Reward = {1};
    achivements = {achivement};
    InitAll();
    struct Case {
        const char* name;
        int resource;
        double goldPerSecond;
        float modifier;
        double paid;
    };
    int collected = 0;
    double balanceAtEvent = -1.0;
    int resourceAtEvent = Gold;
    collectibles->OnCollect.Subscribe([&] {
        // The balance is read inside the handler, because after the call it would look the same
        // whether the payment came before or after the event.
        ++collected;
        balanceAtEvent = economy->Resource(resourceAtEvent);
    });
    // Gold pays a minute of income: 1 x 60 = 60 is raised to the minimum of 100, and 10 x 60 x 1.5
    // gives 900. Gems keep their authored 2 whatever the income or upgrade.
    for (const Case& c : {Case{"a gem has a fixed amount and no minimum", Gems, 10.0, 0.5f, 2.0},
                          Case{"a minute of 1 gold per second is raised to 100", Gold, 1.0, 0.0f, 100.0},
                          Case{"a minute of 10 gold per second with half again", Gold, 10.0, 0.5f, 900.0},
                          Case{"no gold earned still pays the minimum", Gold, 0.0, 0.0f, 100.0}}) {
        SCOPED_TRACE(c.name);
        // The records are live: the generator and the upgrade read them on every call.
        generators[0].BaseResourceGeneration = {c.goldPerSecond * 4.0};
        upgrades[0].ModifierPerLevel = c.modifier;
        // The handler captured this variable by reference, so it must name the case's resource
        // before the pick-up is made.
        resourceAtEvent = c.resource;
        const double before = economy->Resource(c.resource);
        const int collectedBefore = collected;
        EXPECT_DOUBLE_EQ(collectibles->ResourceCollected(c.resource), c.paid);
        EXPECT_DOUBLE_EQ(economy->Resource(c.resource), before + c.paid);
        EXPECT_DOUBLE_EQ(balanceAtEvent, before + c.paid) << "paid before the event";
        EXPECT_EQ(collected, collectedBefore + 1);
    }
    // Four pick-ups give four points: the achievement counts each one once, whatever it paid.
    EXPECT_DOUBLE_EQ(Achivement(0).CurrentPoints, 4.0);
    EXPECT_DOUBLE_EQ(collectibles->ResourceCollected(5), 0.0) << "a stray kind pays nothing";
    EXPECT_EQ(collected, 4);
}

using CollectiblesGameTest = GameFixture;

TEST_F(CollectiblesGameTest, StartUpWiresTheManagerAndTheFacadePassesSpawnsOn) {
    GameOptions options;
    options.WithInterface = true;
    StartGame(options);
    ASSERT_NE(session->world().Find("CollectiblesManager"), nullptr);
    ASSERT_NE(UICollectiblesController::Instance, nullptr);
    UICollectiblesController& facade = *UICollectiblesController::Instance;
    std::vector<int> asked;
    facade.SpawnCalled.Subscribe([&asked](int resource) { asked.push_back(resource); });
    CollectiblesData& data = Data().CollectiblesData;
    // One tick short of the interval, so the single tick raised next makes the gem spawn due
    // without running hundreds of them.
    data.CurrentTicks[Gems] = data.TicksToSpawn[Gems] - 1;
    Manager<TickManager>().OnTick.Raise();
    EXPECT_EQ(asked, (std::vector<int>{Gems}));
    const double gems = Manager<EconomyManager>().Resource(Gems);
    const double paid = facade.ResourceCollected(Gems);
    // In the real catalogue too a gem pick-up pays its authored amount, and the facade returns the
    // same figure that reaches the balance.
    EXPECT_DOUBLE_EQ(paid, static_cast<double>(data.ResourcesToGet[Gems]));
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gems), gems + paid);
}

} // namespace
