/*
 * Runs adventures through a whole game session instead of hand-made managers. The tests cover an
 * adventure that goes on across a restart, one that goes on while the game has lost the focus, and
 * the interface facades that pass calls and events on to the managers. Time away is made by
 * advancing the fixture's clock between losing the focus and starting or regaining it. References
 * to managers belong to one session and have to be fetched again after a restart.
 */
#include "core/HeroesDataProvider.h"
#include "heroes/AdventuresManager.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"
#include "support/GameFixture.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIRewardsController.h"

#include <vector>

namespace {

// The shipped game on a tick of one second, saved and restarted through the real save file.
class AdventuresGameTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Edited before StartGame so that the session loads it. With one tick to a second, seconds
        // on the clock can be compared directly with adventure ticks.
        catalogue.Edit("game.json", [](auto& json) { json["GameData"]["TickTimer"] = 1.0; });
    }
    HeroesDataProvider& Heroes() {
        return *session->world().Find("Startup")->GetComponent<HeroesDataProvider>();
    }
    // Takes the focus away while the session still exists and then destroys it, so the next
    // StartGame has only the save to build from.
    void Quit() {
        session->world().SetApplicationFocus(false);
        session.reset();
    }
};

TEST_F(AdventuresGameTest, ARunningAdventureSurvivesARestartWithTheTimeAwayAndItsTeam) {
    StartGame();
    auto& adventures = Manager<AdventuresManager>();
    adventures.StartNextAdventure(0);
    ASSERT_TRUE(adventures.AdventureRunning());
    adventures.CurrentAdventure()->CurrentAdventureTime = 200;
    // Adds half of the adventure's duration and marks the video skip as used, which is why the
    // time is read back on the next line instead of being taken as 200.
    adventures.AddTimeToCurrentAdventure(0, true);
    const int saved = adventures.CurrentAdventure()->CurrentAdventureTime;
    Quit();
    clock->Advance(5000);

    StartGame();
    auto& reloaded = Manager<AdventuresManager>();
    ASSERT_TRUE(reloaded.AdventureRunning());
    ASSERT_EQ(reloaded.CurrentAdventureID(), 1);
    AdventureData& adventure = *reloaded.CurrentAdventure();
    // 5000 seconds away at one second a tick are 5000 ticks on top of the saved time.
    EXPECT_EQ(adventure.CurrentAdventureTime, saved + 5000);
    HeroTeamData& team = *Manager<HeroTeamManager>().GetTeamData(0);
    // Adventure and team point at each other, and both directions have to be rebuilt from the
    // save.
    EXPECT_EQ(adventure.TeamOnAdventure, &team);
    EXPECT_EQ(team.CurrentAdventure, &adventure);
    EXPECT_FALSE(reloaded.VideoTimeSkipUsed()) << "not saved: offered again after a restart";
}

TEST_F(AdventuresGameTest, ReturningToTheGameGivesTheAdventureTheWholeTimeAway) {
    StartGame();
    auto& adventures = Manager<AdventuresManager>();
    adventures.StartNextAdventure(0);
    session->world().SetApplicationFocus(false);
    clock->Advance(3 * 3600.0);
    // The session was never destroyed, so the reference taken above still holds. The adventure
    // began at 0 and now stands at 10800 ticks.
    session->world().SetApplicationFocus(true);
    EXPECT_EQ(adventures.CurrentAdventure()->CurrentAdventureTime, 3 * 3600)
        << "uncapped, unlike the generators' two hours";
}

TEST_F(AdventuresGameTest, TheFacadesForwardTheLadderAndTheRewardRolls) {
    GameOptions options;
    // The facades are reached through their static Instance pointers, so this session is started
    // with the interface.
    options.WithInterface = true;
    StartGame(options);
    ASSERT_NE(UIHeroesController::Instance, nullptr);
    ASSERT_NE(UIRewardsController::Instance, nullptr);
    UIHeroesController& heroes = *UIHeroesController::Instance;
    std::vector<bool> finished;
    std::vector<int> seenRung;
    heroes.AdventureFinished.Subscribe([&](bool success) {
        finished.push_back(success);
        // Reads the rung during the event: the handler still sees 1, while the facade reports 2
        // once the call has returned.
        seenRung.push_back(heroes.CurrentAdventureID());
    });
    // Within reach of every roll for an empty team of level 110.
    heroes.GetAdventureData(1)->AdventureDifficulty = 100;
    heroes.StartNextAdventure(0);
    EXPECT_TRUE(heroes.AdventureRunning());
    EXPECT_EQ(heroes.CurrentAdventure(), heroes.GetAdventureData(1));
    EXPECT_FALSE(heroes.CurrentAdventureFinished());
    // Exactly the price, so the skip is allowed and leaves 0.
    Data().EconomyData.Resources[Gems] = heroes.CostToSkipAdventure();
    ASSERT_TRUE(heroes.CanSkipAdventure());
    heroes.SkipAdventure();
    EXPECT_EQ(Data().EconomyData.Resources[Gems], 0);
    EXPECT_TRUE(heroes.CurrentAdventureFinished());
    heroes.FinishCurrentAdventure();
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(seenRung, std::vector<int>{1});
    EXPECT_EQ(heroes.CurrentAdventureID(), 2);
    EXPECT_FALSE(heroes.VideoTimeSkipUsed());

    const auto cards = UIRewardsController::Instance->GetRewards(2, true, {0, 0, 1, 1});
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) {
        ASSERT_TRUE(card);
        // No hero is unlocked in a new game, so hero rolls turn into resources.
        EXPECT_EQ(card->RewardType, CardRewardType::Resource);
    }
}

} // namespace
