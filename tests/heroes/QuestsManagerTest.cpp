/*
 * Follows quests from start to reward: which units may run them, how ticks and the speed upgrade
 * decide when they end, and what collecting pays. A test prepares the records, calls InitAll to
 * connect the managers to them, then moves time with AddTicksToAllQuests or by raising OnTick.
 * Lists are replaced only before InitAll, while single fields are also changed later because the
 * managers read them live. The reward tests repeat start, finish and collect many times and
 * compare the shares with the expected odds.
 */
#include "engine/SeededRandom.h"
#include "support/MetaFixture.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

class QuestsManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        characterData = {MakeCharacter(0, false), MakeCharacter(1), MakeCharacter(2)};
        // Quest 1 takes 1200 ticks at difficulty 7, quest 2 takes 400 at difficulty 3. IDs start
        // at 1, so quest 1 is questData[0].
        questData = {MakeQuest(1, 1200, 7), MakeQuest(2, 400, 3)};
        // Unit IDs start at 10, so an ID mistaken for a list index would not go unnoticed.
        unitData = {MakeUnit(10), MakeUnit(11), MakeUnit(12)};
        // Two buildings stand, so the first two units have joined the fleet; the third has not.
        generators = {MakeRunningGenerator(0, 1, 1), MakeRunningGenerator(1, 1, 1), MakeGenerator(2)};
        UpgradesData questSpeed;
        questSpeed.UpgradeType = UpgradeType::QuestSpeed;
        // Each level takes half a minute off a quest, so the ten levels reach five minutes.
        questSpeed.ModifierPerLevel = 0.5f;
        questSpeed.MaxLevel = 10;
        questSpeed.CostPerLevel = {0, 0, 1};
        upgrades = {questSpeed};
    }
    // Turns minutes into levels by dividing by the step: 2.0 gives level 4 and 0.5 gives level 1.
    // The cast cuts off fractions, so only multiples of one half are met exactly.
    void SetQuestSpeedModifier(float modifier) { upgrades[0].Level = static_cast<int>(modifier / 0.5f); }
    // Starts unit 10 on quest 1 and gives it `ticks`.
    void RunFirstQuest(int ticks) {
        // A busy unit refuses a new quest, so a test that calls this repeatedly must collect in
        // between.
        quests->StartQuest(10, 1);
        quests->AddTicksToAllQuests(ticks);
    }
};

struct DurationCase {
    const char* name;
    float tickTime;
    float modifier;
    int ticks;
    int ticksLeft;
    bool finished;
};

class EffectiveDuration : public QuestsManagerTest, public ::testing::WithParamInterface<DurationCase> {};

// Minutes off are turned into ticks through the tick time. At 0.25 seconds two minutes are 480
// ticks, so 1200 becomes 720, and a unit with 100 ticks has 620 left.
TEST_P(EffectiveDuration, IsShortenedByTheQuestSpeedMinutes) {
    const DurationCase& c = GetParam();
    TickManager::TickTime = c.tickTime;
    SetQuestSpeedModifier(c.modifier);
    InitAll();
    RunFirstQuest(c.ticks);
    EXPECT_EQ(quests->TicksLeftToFinish(10), c.ticksLeft);
    EXPECT_EQ(quests->QuestFinished(10), c.finished);
    EXPECT_EQ(quests->TicksToComplete(1), 1200) << "the authored length is never shortened";
}

// At 0.3 seconds half a minute is 100 ticks, which leaves 1100. As 0.3 has no exact float value,
// the pair at 1099 and 1100 also pins the rounding. The last case shows that ticks left go below
// zero when a finished quest keeps counting.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveDuration,
    ::testing::Values(DurationCase{"OneTickShort", 0.25f, 0.0f, 1199, 1, false},
                      DurationCase{"ExactlyDone", 0.25f, 0.0f, 1200, 0, true},
                      DurationCase{"TwoMinutesOff", 0.25f, 2.0f, 100, 620, false},
                      DurationCase{"TwoMinutesOffDone", 0.25f, 2.0f, 720, 0, true},
                      DurationCase{"HalfAMinuteOffAtLongerTicks", 0.3f, 0.5f, 1099, 1, false},
                      DurationCase{"HalfAMinuteOffAtLongerTicksDone", 0.3f, 0.5f, 1100, 0, true},
                      DurationCase{"OverrunCountsOn", 0.25f, 0.0f, 1500, -300, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(QuestsManagerTest, ProgressIsNotClampedAfterASpeedUp) {
    TickManager::TickTime = 0.25f;
    SetQuestSpeedModifier(2.0f);
    InitAll();
    RunFirstQuest(100);
    // Progress is measured against the shortened 720 ticks, not the authored 1200.
    EXPECT_NEAR(quests->QuestProgress(10), 100.0f / 720.0f, 1e-6);
    // One gem short of the price: the call must refuse by itself, without spending gems or adding
    // ticks.
    economyData.Resources[Gems] = 20;
    EXPECT_EQ(quests->CostToSpeedUp(10), 21);
    EXPECT_FALSE(quests->CanSpeedUpQuest(10));
    quests->SpeedUpQuest(10);
    EXPECT_EQ(unitData[0].CurrentQuestTicks, 100);
    EXPECT_EQ(economyData.Resources[Gems], 20);
    economyData.Resources[Gems] = 21;
    quests->SpeedUpQuest(10);
    EXPECT_EQ(economyData.Resources[Gems], 0);
    // Speeding up fills the ticks to the authored 1200 although 720 would do, so progress comes
    // out at about 1.67. Whoever displays it must expect values above 1.
    EXPECT_EQ(unitData[0].CurrentQuestTicks, 1200);
    EXPECT_NEAR(quests->QuestProgress(10), 1200.0f / 720.0f, 1e-5);
    EXPECT_TRUE(quests->QuestFinished(10));
}

TEST_F(QuestsManagerTest, TicksReachOnlyUnlockedUnitsOnAQuest) {
    InitAll();
    quests->StartQuest(10, 1);
    // A locked unit can be given a quest. It is the handing out of ticks that passes it over, so
    // unit 12 stays at 0.
    quests->StartQuest(12, 1);
    tickManager->OnTick.Raise();
    tickManager->OnTick.Raise();
    EXPECT_EQ(unitData[0].CurrentQuestTicks, 2);
    EXPECT_EQ(unitData[1].CurrentQuestTicks, 0) << "idle";
    EXPECT_EQ(unitData[2].CurrentQuestTicks, 0) << "locked, though on a quest";
}

TEST_F(QuestsManagerTest, StartingIsRefusedForABusyUnitAndAnUnknownQuest) {
    InitAll();
    // Quest 99 is in no record, so the unit must stay idle instead of holding a null or stray
    // quest.
    quests->StartQuest(11, 99);
    EXPECT_FALSE(quests->IsOnQuest(11));
    quests->StartQuest(10, 2);
    quests->StartQuest(10, 1);
    // Quest 2, at index 1, is kept: the second start neither replaces it nor restarts it.
    EXPECT_EQ(unitData[0].CurrentQuest, &questData[1]);
}

// LoadedQuestId stands in for the quest pointer in a loaded record, and InitAll resolves it before
// handing out the 500 ticks away. Unit 10 goes from 100 to 600, while the idle unit and the locked
// one gain nothing.
TEST_F(QuestsManagerTest, TheTimeAwayReachesQuestsRunningAtTheSave) {
    unitData[0].Unlocked = true;
    unitData[0].LoadedQuestId = 1;
    unitData[0].CurrentQuestTicks = 100;
    unitData[1].Unlocked = true;
    unitData[1].CurrentQuestTicks = 0;
    unitData[2].LoadedQuestId = 2;
    unitData[2].CurrentQuestTicks = 40;
    InitAll(500);
    EXPECT_EQ(unitData[0].CurrentQuest, &questData[0]);
    EXPECT_EQ(unitData[0].CurrentQuestTicks, 600);
    EXPECT_EQ(unitData[1].CurrentQuestTicks, 0);
    EXPECT_EQ(unitData[2].CurrentQuestTicks, 40) << "a locked unit keeps its quest but gains nothing";
    EXPECT_EQ(unitData[2].CurrentQuest, &questData[1]);
}

TEST_F(QuestsManagerTest, AQuestIdTheCatalogueLostLeavesTheUnitIdle) {
    unitData[0].LoadedQuestId = 42;
    InitAll();
    EXPECT_FALSE(quests->IsOnQuest(10));
}

// The unit at list position p joins the fleet once p + 1 buildings stand.
TEST_F(QuestsManagerTest, UnitsJoinTheFleetAsBuildingsAreFinished) {
    InitAll();
    EXPECT_TRUE(quests->QuestUnitUnlocked(10));
    EXPECT_TRUE(quests->QuestUnitUnlocked(11));
    EXPECT_FALSE(quests->QuestUnitUnlocked(12));
    // A building counts once it has a tier, so this flag alone must not bring the third unit in.
    generators[2].Unlocked = true;
    EXPECT_FALSE(quests->QuestUnitUnlocked(12)) << "unlocked is not built";
    generators[2].CurrentTier = 1;
    tickManager->OnTick.Raise();
    EXPECT_TRUE(quests->QuestUnitUnlocked(12)) << "checked on the tick";
}

// The check only adds units: unit 12 would need three buildings by its place in the list, yet it
// stays because the save had it unlocked.
TEST_F(QuestsManagerTest, TheFleetIsCheckedAtStartAndWhenACharacterIsWon) {
    generators = {MakeGenerator(0)};
    unitData[2].Unlocked = true;
    InitAll();
    EXPECT_FALSE(quests->QuestUnitUnlocked(10)) << "no building stands yet";
    EXPECT_TRUE(quests->QuestUnitUnlocked(12)) << "a unit of the save stays in the fleet";
    generators[0].CurrentTier = 1;
    // No tick is raised here, so it is the character's unlock event that makes the manager look at
    // the fleet again. One building is enough for unit 10 only.
    characters->AddUnlockPoints(1, 10);
    EXPECT_TRUE(quests->QuestUnitUnlocked(10));
    EXPECT_FALSE(quests->QuestUnitUnlocked(11));
}

// The handlers write to one shared list, so its order shows the order of events: the reward is
// paid, the unit is freed, then the completion is announced.
TEST_F(QuestsManagerTest, CollectingFreesTheUnitAfterTheRewardAndRaisesOnce) {
    InitAll();
    std::vector<std::string> order;
    economy->OnResourceAdded.Subscribe(
        [&](EconomyManager&, const AddResourceEvent&) { order.push_back("gold"); });
    characters->OnCharacterUnlocked.Subscribe([&] { order.push_back("character"); });
    quests->OnQuestCompleted.Subscribe([&] {
        EXPECT_FALSE(quests->IsOnQuest(10)) << "freed before the event";
        order.push_back("quest");
    });
    // Only gold can come: no character is left and the chest roll is excluded below.
    characterData[1].Unlocked = true;
    characterData[2].Unlocked = true;
    int collected = 0;
    // Chests can come up as well, so the loop runs until five gold rewards were seen, with 30
    // rounds as the limit.
    for (int trial = 0; trial < 30 && collected < 5; ++trial) {
        RunFirstQuest(1200);
        const QuestReward reward = quests->CollectQuest(10);
        EXPECT_EQ(unitData[0].CurrentQuestTicks, 0);
        EXPECT_EQ(order.back(), "quest");
        if (reward.RewardType == QuestRewardType::Resource) {
            ASSERT_GE(order.size(), 2u);
            EXPECT_EQ(order[order.size() - 2], "gold");
            ++collected;
        }
    }
    EXPECT_EQ(collected, 5);
    const auto quest = std::count(order.begin(), order.end(), "quest");
    // Every collected quest paid either gold or one chest, so the two counts must add up to the
    // number of completion events.
    EXPECT_EQ(quest, static_cast<long>(std::count(order.begin(), order.end(), "gold")) +
                         static_cast<long>(storeData.CardsChests[0]));
    const std::size_t before = order.size();
    quests->CollectQuest(10);
    EXPECT_EQ(order.size(), before) << "a free unit has nothing to collect";
}

TEST_F(QuestsManagerTest, GoldRewardIsTenThousandSecondsOfGoldTimesTheDifficulty) {
    // 12.5 gold a second: 50 gold per 4-tick generation at 1 tick a second.
    generators = {MakeRunningGenerator(0, 1, 1)};
    generators[0].BaseResourceGeneration = {50};
    generators[0].ResourceGenerationMultipler = {1.0f};
    // Character 0 needs no winning, so the roll is left with gold and chests and gold comes up in
    // about two rounds of three.
    characterData = {MakeCharacter(0, false)};
    questData = {MakeQuest(1, 10, 3)};
    InitAll();
    ASSERT_DOUBLE_EQ(generatorsManager->ResourcePerSecondFromRunningGenerators(Gold), 12.5);
    for (int trial = 0; trial < 50; ++trial) {
        RunFirstQuest(10);
        const double before = economyData.Resources[Gold];
        const QuestReward reward = quests->CollectQuest(10);
        if (reward.RewardType == QuestRewardType::Resource) {
            EXPECT_EQ(reward.Index, Gold);
            // 12.5 x 10000 x 3: 375 thousand.
            EXPECT_DOUBLE_EQ(reward.RewardAmount, 375000.0);
            EXPECT_DOUBLE_EQ(economyData.Resources[Gold] - before, 375000.0);
            EXPECT_DOUBLE_EQ(quests->GoldReward(1), 375000.0) << "the panel's preview is what is paid";
            // One gold reward settles the question. The failure below is reached only when all 50
            // rounds paid something else.
            return;
        }
    }
    FAIL() << "no gold reward in 50 quests";
}

// The last three fields are the expected shares of each kind of reward and add up to 1.
struct DrawCase {
    const char* name;
    bool charactersLeft;
    double character;
    double chest;
    double gold;
};

class RewardDraw : public QuestsManagerTest, public ::testing::WithParamInterface<DrawCase> {};

// Over 6000 draws the tolerance of 0.03 is more than four standard deviations, so it leaves room
// for chance but not for different odds.
TEST_P(RewardDraw, FollowsTheOddsOfTheRoll) {
    const DrawCase& c = GetParam();
    Services::SetRandom(std::make_unique<SeededRandom>(77));
    characterData = {MakeCharacter(0, false)};
    for (int id = 1; id <= 4; ++id) {
        characterData.push_back(MakeCharacter(id));
    }
    questData = {MakeQuest(1, 10, 1)};
    InitAll();
    if (!c.charactersLeft) {
        // Changed after InitAll on purpose: the manager looks at the records at each roll, so
        // characters won during play drop out at once.
        for (auto& character : characterData) {
            character.Unlocked = true;
        }
    }
    constexpr int Trials = 6000;
    std::map<QuestRewardType, int> seen;
    for (int trial = 0; trial < Trials; ++trial) {
        // Keep every character winnable: points only pile up on them.
        for (auto& character : characterData) {
            character.UnlockPoints = 0;
        }
        RunFirstQuest(10);
        const QuestReward reward = quests->CollectQuest(10);
        ++seen[reward.RewardType];
        if (reward.RewardType == QuestRewardType::Character) {
            EXPECT_GE(reward.Index, 1);
            EXPECT_DOUBLE_EQ(reward.RewardAmount, 1.0);
        }
        if (reward.RewardType == QuestRewardType::Chest) {
            EXPECT_EQ(reward.Index, 0);
        }
    }
    EXPECT_NEAR(seen[QuestRewardType::Character] / double(Trials), c.character, 0.03);
    EXPECT_NEAR(seen[QuestRewardType::Chest] / double(Trials), c.chest, 0.03);
    EXPECT_NEAR(seen[QuestRewardType::Resource] / double(Trials), c.gold, 0.03);
    // Each chest reward must have added exactly one chest of kind 0 to the store.
    EXPECT_EQ(storeData.CardsChests[0], seen[QuestRewardType::Chest]);
}

// Without a character to win, its 0.4 is shared out in proportion: chests get 0.2 / 0.6 = 1/3 and
// gold 0.4 / 0.6 = 2/3.
INSTANTIATE_TEST_SUITE_P(Cases, RewardDraw,
                         ::testing::Values(DrawCase{"CharactersLeft", true, 0.4, 0.2, 0.4},
                                           DrawCase{"NoCharacterLeft", false, 0.0, 1.0 / 3, 2.0 / 3}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(QuestsManagerTest, CharacterRewardsSpreadOverTheCharactersLeft) {
    Services::SetRandom(std::make_unique<SeededRandom>(5));
    characterData = {MakeCharacter(0, false), MakeCharacter(1), MakeCharacter(2),
                     MakeCharacter(3, true, true)};
    questData = {MakeQuest(1, 10, 1)};
    InitAll();
    std::map<int, int> picked;
    for (int trial = 0; trial < 3000; ++trial) {
        // Clearing the points keeps both characters winnable. If one were unlocked it would leave
        // the draw and the shares would drift from one half.
        characterData[1].UnlockPoints = 0;
        characterData[2].UnlockPoints = 0;
        RunFirstQuest(10);
        const QuestReward reward = quests->CollectQuest(10);
        if (reward.RewardType == QuestRewardType::Character) {
            ++picked[reward.Index];
        }
    }
    EXPECT_EQ(picked.count(0), 0u) << "needs no winning";
    EXPECT_EQ(picked.count(3), 0u) << "cannot be rolled";
    // About 1200 of the 3000 rewards are characters, so 0.05 around one half is more than three
    // standard deviations.
    const double share = picked[1] / double(picked[1] + picked[2]);
    EXPECT_NEAR(share, 0.5, 0.05);
}

} // namespace
