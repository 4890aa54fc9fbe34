/*
 * Plays the hero side of a whole game session: unlocking heroes, raising their levels, placing one
 * in a team, and finding all of it again after a restart. A second test goes through the interface
 * facade and compares its answers with the managers behind it. Random unlocks may pick different
 * heroes, so the tests compare states before and after, or two answers to the same question,
 * instead of naming the hero that was won.
 */
#include "core/HeroesDataProvider.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"
#include "support/GameFixture.h"
#include "ui/framework/UIHeroesController.h"

#include <vector>

namespace {

class HeroesGameTest : public GameFixture {
protected:
    HeroesDataProvider& Heroes() {
        return *session->world().Find("Startup")->GetComponent<HeroesDataProvider>();
    }
};

TEST_F(HeroesGameTest, LevelsUnlocksAndPositionsSurviveASaveAndARestart) {
    StartGame();
    auto& heroes = Manager<HeroesManager>();
    auto& teams = Manager<HeroTeamManager>();
    EXPECT_EQ(Data().EconomyData.Resources[Ticket], 2) << "a new game starts with two tickets";
    for (const HeroData& hero : heroes.GetHeroesData()) {
        EXPECT_FALSE(hero.Unlocked);
        EXPECT_EQ(hero.CurrentLevel, hero.StartingLevel);
    }
    // Each random unlock uses up one of the two tickets, so a third is refused.
    ASSERT_NE(heroes.UnlockRandomHero(), nullptr);
    ASSERT_NE(heroes.UnlockRandomHero(), nullptr);
    EXPECT_FALSE(heroes.CanUnlockHero());
    // Unlocking by id still works with no tickets left, and gives the test a known hero to upgrade
    // and place.
    heroes.UnlockHero(9);
    // Enough for the four upgrades below, which the level check after the restart counts on.
    Data().EconomyData.Resources[Bolt] = 4;
    for (int i = 0; i < 4; ++i) {
        heroes.UpgradeHero(9);
    }
    heroes.AddLevels(3, 2);
    // Hero 9 takes the types 2 and 4: position 1 is the first of type 2, position 10 the last of type 4.
    teams.AssignHeroToPosition(9, 0, 10);
    std::vector<int> unlocked;
    std::vector<int> levels;
    for (const HeroData& hero : heroes.GetHeroesData()) {
        unlocked.push_back(hero.Unlocked ? 1 : 0);
        levels.push_back(hero.CurrentLevel);
    }
    // A copy, because the restart replaces the session and the managers referred to above.
    const std::vector<int> positions = teams.GetTeamData(0)->AssignedHeroes;
    ASSERT_EQ(positions[10], 9);
    session->world().SetApplicationFocus(false);

    StartGame();
    EXPECT_FALSE(Data().GameData.NewGame);
    std::vector<int> unlockedAfter;
    std::vector<int> levelsAfter;
    for (const HeroData& hero : Manager<HeroesManager>().GetHeroesData()) {
        unlockedAfter.push_back(hero.Unlocked ? 1 : 0);
        levelsAfter.push_back(hero.CurrentLevel);
    }
    EXPECT_EQ(unlockedAfter, unlocked);
    EXPECT_EQ(levelsAfter, levels);
    // The four bought levels on top of the starting level; the two levels added to hero 3 are
    // covered by the comparison of the lists.
    EXPECT_EQ(levelsAfter[9], Heroes().HeroesData[9].StartingLevel + 4);
    EXPECT_EQ(Manager<HeroTeamManager>().GetTeamData(0)->AssignedHeroes, positions);
    // An empty team has level 110. Hero 9 takes one position, whose share of 10 is replaced by the
    // hero's own level.
    EXPECT_EQ(Manager<HeroTeamManager>().TeamLevel(0), 100 + levelsAfter[9]);
}

TEST_F(HeroesGameTest, TheFacadeForwardsAndRelaysUnlocks) {
    GameOptions options;
    options.WithInterface = true;
    StartGame(options);
    ASSERT_NE(UIHeroesController::Instance, nullptr);
    UIHeroesController& facade = *UIHeroesController::Instance;
    int unlocks = 0;
    facade.HeroUnlocked.Subscribe([&] { ++unlocks; });
    ASSERT_TRUE(facade.CanUnlockHero());
    const HeroData* won = facade.UnlockRandomHero();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(unlocks, 1);
    // Exactly one hero was unlocked, so one fewer than the full list is left to unlock.
    EXPECT_EQ(facade.GetHeroesForUnlockingData().size(), facade.GetHeroesData().size() - 1);
    const int type = facade.GetTeamData(0)->PositionsTypes[3];
    // The hero won may or may not fit this position, so the facade is held against the manager's
    // answer and not against a fixed result.
    EXPECT_EQ(facade.CanAssignHeroToPosition(won->ID, 0, 3),
              Manager<HeroesManager>().CanTakePosition(won->ID, type));
    // The hero was won but never assigned, so the team still has its empty level.
    EXPECT_EQ(facade.TeamLevel(0), 110);
}

} // namespace
