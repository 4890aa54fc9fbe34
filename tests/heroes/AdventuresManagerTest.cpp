/*
 * Tests the adventure ladder: starting a rung with a team, letting time pass by ticks or skips,
 * and resolving it with one roll. A test changes the records, calls Init to build and connect the
 * managers, and then drives them by hand. Rolls come from a scripted random source, ticks from
 * raising the event directly. Results are read from the shared records and from the lists that the
 * finish handler fills, which capture what a subscriber sees at the moment of the event.
 */
#include "heroes/AdventuresManager.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The ladder on records made in code: adventures 1 to 12 of 100 ticks, an empty team 0 (level
// 110) and a skip price of 30 gems. The random source answers with the rolls a test hands it;
// the tick event is raised by hand.
class AdventuresManagerTest : public ::testing::Test {
protected:
    static constexpr int Rungs = 12;

    void SetUp() override {
        Services::Logger().SetEcho(false);
        auto randomOwner = std::make_unique<ScriptedRandom>();
        // The raw pointer is kept so that tests can push rolls after Services has taken ownership;
        // it is good until TearDown.
        random = randomOwner.get();
        Services::SetRandom(std::move(randomOwner));
        for (int id = 1; id <= Rungs; ++id) {
            AdventureData adventure;
            adventure.ID = id;
            adventure.AdventureCompletionTime = 100;
            adventure.AdventureDifficulty = 100;
            adventureData.push_back(adventure);
        }
        // Team 0 has the default id and team 1 gets its id below. Running adventures and teams
        // hold pointers to each other's records, so neither list may grow once Init has run.
        teamData = {HeroTeamData{}, HeroTeamData{}};
        teamData[1].ID = 1;
        mainData.CostToSkipAdventure = 30;
    }

    void TearDown() override { Services::Reset(); }

    // Called by each test itself, so that it can first prepare the records as a save would have
    // left them. ticksAway stands for the time passed since that save.
    void Init(int ticksAway = 0) {
        economy = &world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>();
        ticks = &world.CreateGameObject("TickManager").AddComponent<TickManager>();
        heroes = &world.CreateGameObject("HeroesManager").AddComponent<HeroesManager>();
        adventures = &world.CreateGameObject("AdventuresManager").AddComponent<AdventuresManager>();
        teams = &world.CreateGameObject("HeroTeamManager").AddComponent<HeroTeamManager>();
        economy->Init(economyData);
        heroes->Init(heroData, *economy);
        // The teams come before the adventures, because the adventures' Init links a saved running
        // adventure to its team record.
        teams->Init(*heroes, teamData);
        adventures->Init(adventureData, mainData, *ticks, *teams, *economy, ticksAway);
        // Stores the rung and the running flag as they are during the event, since both change
        // right after it.
        adventures->OnAdventureFinished.Subscribe([this](bool success) {
            outcomes.push_back(success);
            seenId.push_back(adventures->CurrentAdventureID());
            seenRunning.push_back(adventures->AdventureRunning());
        });
    }

    // Ids start at 1 and indexes at 0: Rung(5) is element 4. Only ids from 1 to 12 are valid here.
    AdventureData& Rung(int id) { return adventureData[static_cast<std::size_t>(id - 1)]; }
    double& Balance(int resource) { return economyData.Resources[static_cast<std::size_t>(resource)]; }

    // Starts the current rung with team 0, completes its time and resolves it with that roll.
    void PlayCurrent(int roll) {
        adventures->StartNextAdventure(0);
        AdventureData& adventure = *adventures->CurrentAdventure();
        // Has to follow the start, which sets the time back to zero.
        adventure.CurrentAdventureTime = adventure.AdventureCompletionTime;
        // Pushed before the finish, which draws it.
        random->Push(roll);
        adventures->FinishCurrentAdventure();
    }

    World world;
    ScriptedRandom* random = nullptr;
    EconomyData economyData;
    std::vector<HeroData> heroData;
    std::vector<HeroTeamData> teamData;
    std::vector<AdventureData> adventureData;
    MainHeroData mainData;
    EconomyManager* economy = nullptr;
    TickManager* ticks = nullptr;
    HeroesManager* heroes = nullptr;
    HeroTeamManager* teams = nullptr;
    AdventuresManager* adventures = nullptr;
    std::vector<bool> outcomes;
    std::vector<int> seenId;
    std::vector<bool> seenRunning;
};

// One difficulty and the number of the 20 possible rolls that should win against it.
struct ChanceCase {
    const char* name;
    int difficulty;
    int wins;
};

class ResolutionChance : public AdventuresManagerTest, public ::testing::WithParamInterface<ChanceCase> {};

// Every roll from -10 to 9 once, against team level 110.
TEST_P(ResolutionChance, TeamLevelPlusRollMustReachTheDifficulty) {
    const ChanceCase& c = GetParam();
    Init();
    Rung(1).AdventureDifficulty = c.difficulty;
    mainData.CurrentAdventure = 1;
    // The chance a player is shown (and the scripted player plays by) is the share of these rolls.
    EXPECT_DOUBLE_EQ(adventures->WinChance(), c.wins / 20.0);
    int wins = 0;
    // The upper bound is left out, so the rolls are -10 to 9. At difficulty 115 a team of 110
    // needs a roll of at least 5, which 5, 6, 7, 8 and 9 give: 5 wins of 20. At 120 even a roll of
    // 9 only reaches 119.
    for (int roll = AdventuresManager::RollLow; roll < AdventuresManager::RollHighExclusive; ++roll) {
        // A win moves the ladder on to rung 2, so each roll has to be put back on rung 1, whose
        // difficulty was set above.
        mainData.CurrentAdventure = 1;
        // Emptied for each roll, so that the check below counts the draws of this one resolution.
        random->Ranges.clear();
        PlayCurrent(roll);
        ASSERT_EQ(random->Ranges, (std::vector<std::pair<int, int>>{{-10, 10}})) << "one draw over [-10, 10)";
        wins += outcomes.back() ? 1 : 0;
    }
    // The level of an empty team, on which the expected win counts rest.
    EXPECT_EQ(teams->TeamLevel(0), 110);
    EXPECT_EQ(wins, c.wins) << "out of 20 rolls";
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolutionChance,
                         ::testing::Values(ChanceCase{"TenBelowAlwaysWins", 100, 20},
                                           ChanceCase{"EqualWinsHalf", 110, 10},
                                           ChanceCase{"FiveAboveWinsAQuarter", 115, 5},
                                           ChanceCase{"TenAboveNeverWins", 120, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// One resolved rung: the ticket balance and the current rung that should follow from it.
struct RungCase {
    const char* name;
    int rung;
    bool win;
    double tickets;
    int currentAfter;
};

class LadderStep : public AdventuresManagerTest, public ::testing::WithParamInterface<RungCase> {};

TEST_P(LadderStep, AWinClimbsWithATicketOnEveryFifthRungAndALossStays) {
    const RungCase& c = GetParam();
    mainData.CurrentAdventure = c.rung;
    Init();
    // With a roll of 0 the team reaches 110, so difficulty 0 is a sure win and 1000 a sure loss.
    Rung(c.rung).AdventureDifficulty = c.win ? 0 : 1000;
    PlayCurrent(0);
    ASSERT_EQ(outcomes, std::vector<bool>{c.win});
    // Tickets start at 0. Rungs 5 and 10 pay one when won; rung 6, or a lost rung 10, pays none.
    EXPECT_EQ(Balance(Ticket), c.tickets);
    EXPECT_EQ(adventures->CurrentAdventureID(), c.currentAfter);
    EXPECT_EQ(adventures->CurrentAdventure(), &Rung(c.currentAfter));
    EXPECT_FALSE(adventures->AdventureRunning());
    // Resolving clears the link on both sides, after a loss as well as after a win, which leaves
    // the team free for another start.
    EXPECT_EQ(Rung(c.rung).TeamOnAdventure, nullptr);
    EXPECT_EQ(teamData[0].CurrentAdventure, nullptr);
    EXPECT_EQ(Rung(c.rung).CurrentAdventureTime, 100) << "the time stays until the next start";
}

INSTANTIATE_TEST_SUITE_P(Cases, LadderStep,
                         ::testing::Values(RungCase{"WinningFive", 5, true, 1, 6},
                                           RungCase{"WinningSix", 6, true, 0, 7},
                                           RungCase{"WinningTen", 10, true, 1, 11},
                                           RungCase{"LosingTen", 10, false, 0, 10}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdventuresManagerTest, SubscribersSeeTheRungJustPlayedStillRunning) {
    Init();
    Rung(1).AdventureDifficulty = 0;
    PlayCurrent(0);
    // The event is raised before the ladder moves and before the running flag is cleared. A
    // handler that relies on the new rung would read the old one.
    EXPECT_EQ(seenId, std::vector<int>{1});
    EXPECT_EQ(seenRunning, std::vector<bool>{true});
    EXPECT_EQ(adventures->CurrentAdventureID(), 2);
}

TEST_F(AdventuresManagerTest, TicksGrowOnlyWhileRunningAndPastTheEndWithoutFinishing) {
    Init();
    ticks->OnTick.Raise();
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 0) << "idle";
    adventures->StartNextAdventure(1);
    EXPECT_EQ(Rung(1).TeamOnAdventure, &teamData[1]);
    EXPECT_EQ(teamData[1].CurrentAdventure, &Rung(1));
    // 50 ticks more than the duration of 100, to show that the time is not capped at the end.
    for (int i = 0; i < 150; ++i) {
        ticks->OnTick.Raise();
    }
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 150);
    EXPECT_TRUE(adventures->AdventureRunning()) << "running out of time ends nothing by itself";
    EXPECT_TRUE(adventures->CurrentAdventureFinished());
    adventures->StartNextAdventure(0);
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 150) << "starting while one runs is ignored";
    EXPECT_EQ(Rung(1).TeamOnAdventure, &teamData[1]);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdventuresManagerTest, FinishingBeforeTheTimeIsCompleteOrWhileIdleDoesNothing) {
    Init();
    // The time alone is complete here, so only the missing start can stop the finish.
    Rung(1).CurrentAdventureTime = 100;
    adventures->FinishCurrentAdventure();
    EXPECT_TRUE(outcomes.empty()) << "idle, although the time is complete";
    adventures->StartNextAdventure(0);
    // The start set the 100 from above back to 0, so the adventure stands at 99, one tick short.
    adventures->AddTicksToCurrentAdventure(99);
    adventures->FinishCurrentAdventure();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(adventures->AdventureRunning());
    EXPECT_TRUE(random->Ranges.empty()) << "nothing was rolled";
}

TEST_F(AdventuresManagerTest, TheVideoSkipAddsHalfTheDurationOnceMarkedAndANewStartClearsIt) {
    // Set as if left over from earlier; Init has to clear it.
    mainData.VideoTimeSkipUsed = true;
    Init();
    EXPECT_FALSE(adventures->VideoTimeSkipUsed()) << "the flag is not saved; a session starts without it";
    // An odd duration shows the rounding: half of 901 is taken as 450.
    Rung(1).AdventureCompletionTime = 901;
    adventures->StartNextAdventure(0);
    adventures->AddTicksToCurrentAdventure(100);
    adventures->AddTimeToCurrentAdventure(7200, false);
    // 100 ticks plus 450 make 550. The 7200 passed in has no effect on the result.
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 550) << "901 div 2, whatever the time asked for";
    EXPECT_FALSE(adventures->VideoTimeSkipUsed());
    adventures->AddTimeToCurrentAdventure(7200, true);
    // A second skip adds another 450 and goes past the duration of 901, so the adventure can be
    // finished.
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 1000);
    EXPECT_TRUE(adventures->VideoTimeSkipUsed());
    // No roll is pushed, because the checks that follow hold whether this is won or lost: the next
    // start clears the flag and begins at 0.
    adventures->FinishCurrentAdventure();
    adventures->StartNextAdventure(0);
    EXPECT_FALSE(adventures->VideoTimeSkipUsed());
    EXPECT_EQ(adventures->CurrentAdventure()->CurrentAdventureTime, 0);
}

TEST_F(AdventuresManagerTest, SkippingNeedsTheWholePriceAndCompletesTheTime) {
    Init();
    adventures->StartNextAdventure(0);
    // One gem below the price of 30: the skip must take nothing and add no time.
    Balance(Gems) = 29;
    EXPECT_FALSE(adventures->CanSkipAdventure());
    adventures->SkipAdventure();
    EXPECT_EQ(Balance(Gems), 29);
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 0);
    Balance(Gems) = 30;
    ASSERT_TRUE(adventures->CanSkipAdventure());
    adventures->SkipAdventure();
    EXPECT_EQ(Balance(Gems), 0);
    // The skip only completes the time. The adventure goes on running until FinishCurrentAdventure
    // resolves it.
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 100);
    EXPECT_TRUE(adventures->CurrentAdventureFinished());
    adventures->FinishCurrentAdventure();
    EXPECT_EQ(outcomes.size(), 1u) << "resolved on the next look";
}

// The gems would buy time for an adventure that the next start sets back to zero.
TEST_F(AdventuresManagerTest, WithNothingRunningTheGemSkipIsRefusedAndTakesNothing) {
    Init();
    Balance(Gems) = 100;
    EXPECT_FALSE(adventures->CanSkipAdventure());
    adventures->SkipAdventure();
    EXPECT_EQ(Balance(Gems), 100);
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 0);
    // The balance has not changed, so it is the running adventure alone that makes the skip
    // possible.
    adventures->StartNextAdventure(0);
    EXPECT_TRUE(adventures->CanSkipAdventure());
}

TEST_F(AdventuresManagerTest, AReloadedRunningAdventureGetsTheTicksAwayAndItsTeamBack) {
    mainData.AdventureRunning = true;
    mainData.CurrentAdventure = 3;
    Rung(3).CurrentAdventureTime = 200;
    // A save holds the team's id, not a pointer; Init turns it back into links between the two
    // records.
    Rung(3).TeamOnAdventureID = 1;
    Init(5000);
    // 200 saved ticks plus 5000 away, not capped at the duration of 100.
    EXPECT_EQ(Rung(3).CurrentAdventureTime, 5200);
    EXPECT_EQ(Rung(3).TeamOnAdventure, &teamData[1]);
    EXPECT_EQ(teamData[1].CurrentAdventure, &Rung(3));
}

TEST_F(AdventuresManagerTest, AnIdleLadderIgnoresTheTicksAwayAtStart) {
    Rung(1).CurrentAdventureTime = 40;
    Init(5000);
    // Time away counts only for a running adventure, so the 40 ticks stay as they were.
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 40);
    EXPECT_EQ(Rung(1).TeamOnAdventure, nullptr);
}

TEST_F(AdventuresManagerTest, ARunningAdventureSavedWithoutAKnownTeamStillLoads) {
    mainData.AdventureRunning = true;
    // Only teams 0 and 1 exist, so the lookup finds nothing and the adventure runs on without a
    // team.
    Rung(1).TeamOnAdventureID = 7;
    Init(10);
    EXPECT_EQ(Rung(1).CurrentAdventureTime, 10);
    EXPECT_EQ(Rung(1).TeamOnAdventure, nullptr);
    Rung(1).CurrentAdventureTime = 100;
    random->Push(0);
    adventures->FinishCurrentAdventure();
    // Only the number of outcomes is checked: it has to be resolvable without a team, won or lost.
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(adventures->AdventureRunning());
}

TEST_F(AdventuresManagerTest, PastTheLastRungNothingStartsAndNothingIsActedOn) {
    mainData.CurrentAdventure = Rungs;
    Init();
    Rung(Rungs).AdventureDifficulty = 0;
    PlayCurrent(0);
    // Winning rung 12 still moves the ladder on, to 13, which has no record. From here the current
    // adventure is null, and each call below has to cope with that.
    ASSERT_EQ(adventures->CurrentAdventureID(), Rungs + 1);
    EXPECT_EQ(adventures->CurrentAdventure(), nullptr);
    EXPECT_EQ(adventures->WinChance(), 0.0);
    // More than the price of 30, so the refusal cannot come from the balance.
    Balance(Gems) = 100;
    adventures->StartNextAdventure(0);
    adventures->StartAdventure(Rungs + 1, 0);
    EXPECT_FALSE(adventures->AdventureRunning());
    EXPECT_EQ(teamData[0].CurrentAdventure, nullptr);
    EXPECT_FALSE(adventures->CanSkipAdventure());
    adventures->SkipAdventure();
    EXPECT_EQ(Balance(Gems), 100);
    adventures->AddTicksToCurrentAdventure(10);
    adventures->AddTimeToCurrentAdventure(0, true);
    ticks->OnTick.Raise();
    adventures->FinishCurrentAdventure();
    EXPECT_FALSE(adventures->CurrentAdventureFinished());
    EXPECT_FALSE(adventures->VideoTimeSkipUsed());
    // The one outcome is the win on the last rung; the finish called above added none.
    EXPECT_EQ(outcomes.size(), 1u);
    for (const AdventureData& adventure : adventureData) {
        // Rung 12 keeps the 100 ticks it was won with, and the calls above changed no record.
        EXPECT_EQ(adventure.CurrentAdventureTime, adventure.ID == Rungs ? 100 : 0) << adventure.ID;
    }
}

TEST_F(AdventuresManagerTest, StartingWithATeamThatDoesNotExistIsIgnored) {
    Init();
    // Only the ids 0 and 1 are known.
    adventures->StartNextAdventure(5);
    EXPECT_FALSE(adventures->AdventureRunning());
}

} // namespace
