/*
 * Exercises unlocking, levelling and team placement of heroes on three records built in code. The
 * managers work on the fixture's own records, so a test can write a level or a balance directly
 * and see the managers act on it, or call a manager and read the record back. Heroes pay through
 * the economy and teams look heroes up in the heroes manager, which fixes the order of the Init
 * calls. Table-driven cases cover the level limit and the placements that must be refused.
 */
#include "heroes/HeroesManager.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "heroes/HeroTeamManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The heroes and teams managers on records made in code, with a seeded random source.
class HeroesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        // A fixed seed repeats the same draws on every run, so the statistical test below does not
        // pass one time and fail the next.
        Services::SetRandom(std::make_unique<SeededRandom>(77));
        heroData = {MakeHero(0, 9, 10, {1}), MakeHero(1, 8, 10, {2}), MakeHero(2, 12, 20, {1, 2})};
        HeroTeamData team;
        // Positions 0 and 1 share type 1, position 2 has type 2 and the other eight have type 3.
        // Hero 0 therefore fits positions 0 and 1, hero 1 only position 2, hero 2 the first three,
        // and no hero fits the rest.
        team.PositionsTypes = {1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3};
        teamData = {team};
        economy = &world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>();
        heroes = &world.CreateGameObject("HeroesManager").AddComponent<HeroesManager>();
        teams = &world.CreateGameObject("HeroTeamManager").AddComponent<HeroTeamManager>();
        economy->Init(economyData);
        heroes->Init(heroData, *economy);
        teams->Init(*heroes, teamData);
        heroes->OnHeroUnlocked.Subscribe([this] { ++unlockEvents; });
    }

    // Services are reached through static calls, so what SetUp installs there is not tied to the
    // fixture's lifetime.
    void TearDown() override { Services::Reset(); }

    // Unlocked keeps its default, and the tests count on every hero being locked at first.
    static HeroData MakeHero(int id, int level, int maxLevel, std::vector<int> positions) {
        HeroData hero;
        hero.ID = id;
        hero.Name = "Hero " + std::to_string(id);
        hero.StartingLevel = level;
        hero.CurrentLevel = level;
        hero.MaxLevel = maxLevel;
        hero.PossiblePositions = std::move(positions);
        return hero;
    }

    // Returns a reference into the record the economy works on, so tests use it both to set a
    // balance and to read what was paid.
    double& Balance(int resource) { return economyData.Resources[static_cast<std::size_t>(resource)]; }
    const std::vector<int>& Positions() const { return teamData[0].AssignedHeroes; }

    World world;
    EconomyData economyData;
    std::vector<HeroData> heroData;
    std::vector<HeroTeamData> teamData;
    EconomyManager* economy = nullptr;
    HeroesManager* heroes = nullptr;
    HeroTeamManager* teams = nullptr;
    int unlockEvents = 0;
};

TEST_F(HeroesManagerTest, OneTicketUnlocksOneOfTheLockedHeroesAndASecondCallNothing) {
    Balance(Ticket) = 1;
    Balance(Bolt) = 5;
    const HeroData* won = heroes->UnlockRandomHero();
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->Unlocked);
    EXPECT_EQ(Balance(Ticket), 0);
    EXPECT_EQ(Balance(Bolt), 5) << "only the ticket is paid";
    EXPECT_EQ(unlockEvents, 1);
    EXPECT_EQ(heroes->HeroesForUnlocking().size(), 2u);
    EXPECT_EQ(heroes->UnlockRandomHero(), nullptr);
    EXPECT_EQ(unlockEvents, 1);
    EXPECT_EQ(heroes->HeroesForUnlocking().size(), 2u);
}

// Each hero should win about 1000 of 3000 draws. The allowed 150 either way is nearly six standard
// deviations, so only a real bias goes past it.
TEST_F(HeroesManagerTest, EveryLockedHeroIsAboutEquallyLikely) {
    constexpr int Trials = 3000;
    std::map<int, int> wins;
    for (int trial = 0; trial < Trials; ++trial) {
        // Locking everyone again and refilling the ticket keeps each draw among three heroes.
        // Otherwise the call would soon return null and the line that reads the ID would
        // dereference it.
        for (HeroData& hero : heroData) {
            hero.Unlocked = false;
        }
        Balance(Ticket) = 1;
        ++wins[heroes->UnlockRandomHero()->ID];
    }
    // The loop below visits only heroes that won at least once, so one that was never drawn has to
    // be caught here.
    ASSERT_EQ(wins.size(), 3u);
    for (const auto& [id, count] : wins) {
        EXPECT_NEAR(count, Trials / 3, Trials / 20) << "hero " << id;
    }
}

// Direct unlocks take no ticket, which is why all three are still there at the end.
TEST_F(HeroesManagerTest, TicketsWithoutALockedHeroBuyNothing) {
    Balance(Ticket) = 3;
    for (const HeroData& hero : heroData) {
        heroes->UnlockHero(hero.ID);
    }
    EXPECT_EQ(unlockEvents, 3) << "a direct unlock is announced too";
    EXPECT_FALSE(heroes->CanUnlockHero());
    EXPECT_EQ(heroes->UnlockRandomHero(), nullptr);
    EXPECT_EQ(Balance(Ticket), 3);
}

// Hero 0 starts at 9 of 10, so the first of three bolts brings it to the maximum. The second call
// must change neither the level nor the remaining two bolts.
TEST_F(HeroesManagerTest, ALevelCostsOneBoltUpToTheMaximum) {
    heroes->UnlockHero(0);
    Balance(Bolt) = 3;
    heroes->UpgradeHero(0);
    EXPECT_EQ(heroes->Level(0), 10);
    EXPECT_EQ(Balance(Bolt), 2);
    EXPECT_FALSE(heroes->CanLevelUpHero(0));
    heroes->UpgradeHero(0);
    EXPECT_EQ(heroes->Level(0), 10);
    EXPECT_EQ(Balance(Bolt), 2);
    Balance(Bolt) = 0;
    EXPECT_FALSE(heroes->CanLevelUpHero(2)) << "no bolt, no level";
    heroes->UpgradeHero(2);
    EXPECT_EQ(heroes->Level(2), 12);
}

struct LevelsCase {
    const char* name;
    int before;
    int added;
    int after;
};

class AddingLevels : public HeroesManagerTest, public ::testing::WithParamInterface<LevelsCase> {};

// Hero 1 has a maximum of 10, so 8 + 5 stops at 10 while 3 + 4 gives 7. A negative amount lowers
// the level: 8 - 3 gives 5.
TEST_P(AddingLevels, NeverPassTheMaximum) {
    const LevelsCase& c = GetParam();
    heroData[1].CurrentLevel = c.before;
    heroes->AddLevels(1, c.added);
    EXPECT_EQ(heroes->Level(1), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddingLevels,
                         ::testing::Values(LevelsCase{"PastTheMaximum", 8, 5, 10},
                                           LevelsCase{"Within", 3, 4, 7},
                                           LevelsCase{"ToTheMaximum", 8, 2, 10},
                                           LevelsCase{"Negative", 8, -3, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HeroesManagerTest, UpgradingListsOnlyUnlockedHeroesBelowTheirMaximum) {
    EXPECT_FALSE(heroes->AreHeroesToUpgrade()) << "locked heroes are not upgraded";
    heroes->UnlockHero(1);
    heroes->UnlockHero(2);
    // Puts hero 1 at its maximum, which leaves hero 2, at 12 of 20, as the only one to upgrade.
    heroData[1].CurrentLevel = 10;
    EXPECT_EQ(heroes->HeroesForUpgrading(), std::vector<int>({2}));
    EXPECT_TRUE(heroes->AreHeroesToUpgrade());
    EXPECT_EQ(heroes->HeroesForUnlocking(), std::vector<int>({0}));
    EXPECT_EQ(heroes->GetHeroData(42), nullptr);
}

TEST_F(HeroesManagerTest, AHeroTakesOnlyPositionsOfItsTypesAndAtMostOnePerTeam) {
    teams->AssignHeroToPosition(0, 0, 0);
    // Position 1 also has type 1, so the hero moves there and its old position is emptied.
    teams->AssignHeroToPosition(0, 0, 1);
    EXPECT_EQ(Positions()[0], -1);
    EXPECT_EQ(Positions()[1], 0);
    // A refused move must leave the hero where it was, so the type has to be checked before the
    // old position is cleared.
    teams->AssignHeroToPosition(0, 0, 2);
    EXPECT_EQ(Positions()[2], -1) << "position 2 is of a type the hero does not list";
    EXPECT_EQ(Positions()[1], 0);
    // Hero 2 takes the position over and hero 0 leaves the team.
    teams->AssignHeroToPosition(2, 0, 1);
    EXPECT_EQ(Positions(), std::vector<int>({-1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    teams->RemoveHeroFromPosition(0, 1);
    EXPECT_EQ(Positions()[1], -1);
}

struct PlaceCase {
    const char* name;
    int heroId;
    int teamId;
    int positionId;
};

class RefusedPlacing : public HeroesManagerTest, public ::testing::WithParamInterface<PlaceCase> {};

// Both calls are made because the assignment has to refuse by itself, even when the caller did not
// ask first.
TEST_P(RefusedPlacing, ChangesNothing) {
    const PlaceCase& c = GetParam();
    EXPECT_FALSE(teams->CanAssignHeroToPosition(c.heroId, c.teamId, c.positionId));
    teams->AssignHeroToPosition(c.heroId, c.teamId, c.positionId);
    EXPECT_EQ(Positions(), std::vector<int>(HeroTeamPositionCount, -1));
}

// Hero 2 would fit position 0, so its cases can fail only on the position or the team. Eleven
// positions run from 0 to 10, which makes 11 the first index past the end.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPlacing,
                         ::testing::Values(PlaceCase{"WrongType", 1, 0, 0}, PlaceCase{"UnknownHero", 9, 0, 0},
                                           PlaceCase{"PastTheLastPosition", 2, 0, 11},
                                           PlaceCase{"NegativePosition", 2, 0, -1},
                                           PlaceCase{"UnknownTeam", 2, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// Eleven empty positions give 11 x 10 = 110. With levels 12 and 7 placed, nine empty ones add 90,
// for 109.
TEST_F(HeroesManagerTest, EmptyPositionsCountAsLevelTen) {
    EXPECT_EQ(teams->TeamLevel(0), 110);
    heroData[2].CurrentLevel = 12;
    heroData[1].CurrentLevel = 7;
    teams->AssignHeroToPosition(2, 0, 0);
    teams->AssignHeroToPosition(1, 0, 2);
    EXPECT_EQ(teams->TeamLevel(0), 12 + 7 + 90);
}

} // namespace
