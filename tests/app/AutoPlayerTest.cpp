#include "app/AutoPlayer.h"
#include "app/RunSetup.h"

#include "engine/GameObject.h"
#include "heroes/QuestsManager.h"
#include "meta/CollectiblesManager.h"
#include "meta/TownsManager.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Videos were just watched, so their gems do not mix with what a case counts.
void JustWatchedEveryVideo(VideoData& videos, DateTime now) {
    videos.LastVideoRevardTimestamp = now;
    videos.LastVideoRevardTimestampChest = now;
    videos.LastVideoRevardTimestampSkipTime = now;
}

void BuildEveryBuilding(std::vector<GeneratorData>& buildings) {
    for (GeneratorData& building : buildings) {
        building.Unlocked = true;
        building.CurrentTier = std::max(building.CurrentTier, 1);
        building.CurrentLevel = std::max(building.CurrentLevel, 1);
        building.Active = true;
    }
}

void Unbuild(GeneratorData& building) {
    building.CurrentTier = 0;
    building.CurrentLevel = 0;
    building.Active = false;
}

// Far from done: the construction outlasts every case.
void StartLongConstruction(GeneratorData& building) {
    Unbuild(building);
    building.BeingUpgraded = true;
    building.TicksForTierUpgrade = 1000000;
}

// A headless game, with no town and so no spots, played by the scripted player.
class AutoPlayerPickupsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        JustWatchedEveryVideo(Data().VideoData, clock->Now());
        player = &session->world().CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
        player->Init(session->Managers(), session->HasInterface(), nullptr);
    }
    AutoPlayer* player = nullptr;
};

TEST_F(AutoPlayerPickupsTest, CollectsEachPickupAsShownAtMostOneOfAKindAtATime) {
    CollectiblesData& data = Data().CollectiblesData;
    ASSERT_EQ(Manager<CollectiblesManager>().ResourceSpawnersCount(Gold), 0);
    const double gems = Manager<EconomyManager>().Resource(Gems);
    // Two coins and a gem asked for between two of its visits: like a spot, one coin waits.
    Manager<CollectiblesManager>().OnSpawn.Raise(Gold);
    Manager<CollectiblesManager>().OnSpawn.Raise(Gold);
    Manager<CollectiblesManager>().OnSpawn.Raise(Gems);
    RunFrames(3, 0.25f);
    EXPECT_EQ(player->PickupsCollected(), 2);
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems),
              gems + static_cast<double>(data.ResourcesToGet[Gems]));
    const auto& milestones = player->Milestones();
    EXPECT_NE(std::find_if(milestones.begin(), milestones.end(),
                           [](const AutoPlayer::Milestone& m) {
                               return m.Text == "first pick-up collected (100 gold)";
                           }),
              milestones.end());

    // The game's own rhythm brings the next coin, and it is collected at the following visit.
    data.CurrentTicks[Gold] = data.TicksToSpawn[Gold] - 1;
    data.CurrentTicks[Gems] = 0;
    RunFrames(3, 0.25f);
    EXPECT_EQ(player->PickupsCollected(), 3);
}

// Gems go to time skips first: a quest is brought home at once only with the gems left over the
// cheapest skip, since a speed-up buys hours of income for three gems.
TEST_F(AutoPlayerPickupsTest, SpeedsQuestsUpOnlyWithTheGemsLeftAboveTheCheapestTimeSkip) {
    Data().QuestUnitsData[0].Unlocked = true;
    double& gems = Data().EconomyData.Resources[Gems];
    const double cheapestSkip = Data().BoostsData.CostForTimeSkip[0];
    gems = cheapestSkip - 1.0;
    RunFrames(4, 0.25f);
    ASSERT_TRUE(Manager<QuestsManager>().IsOnQuest(Data().QuestUnitsData[0].ID)) << "sent on a quest";
    EXPECT_EQ(player->QuestsSpedUp(), 0) << "the gems wait for a time skip";
    EXPECT_EQ(player->TimeSkipsBought(), 0);

    // Enough for the dearest skip and more: the skip comes first, what is left over the cheapest
    // skip brings the boat home (one turn of the player).
    gems = 500.0;
    RunFrames(2, 0.25f);
    EXPECT_EQ(player->TimeSkipsBought(), 1);
    EXPECT_GE(player->QuestsSpedUp(), 1);
    EXPECT_GE(gems, cheapestSkip) << "a skip's worth is kept";
}

// With and without the interface, each in a process state of its own (a video's report outlives
// the frame that asked for it).
class AutoPlayerAdverts : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoPlayerAdverts, AreWatchedOnlyWhereNoOneSeesTheGame) {
    const bool withInterface = GetParam();
    GameOptions options;
    options.WithInterface = withInterface;
    StartGame(options);
    // As every mode of the command line attaches it: the session says whether a window shows.
    const AutoPlayer& player = RunSetup::AttachAutoPlayer(*session, nullptr);
    RunFrames(4, 0.25f);
    EXPECT_EQ(player.VideosWatched() > 0, !withInterface);
}

INSTANTIATE_TEST_SUITE_P(Interface, AutoPlayerAdverts, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Shown" : "Headless"; });

// When the scripted player founds a new town: the dials of its rule (the least gain of waiting a
// level as a multiple of what the catalogue's next level adds, the seconds of a visit without a
// level), how far the player stands from the level it is offered at, whether the last building
// is still under construction, and how long it plays.
struct NewTownCase {
    const char* Name;
    double LeastGainTimesNextLevels;
    double SecondsWithoutLevel;
    int LevelsShortOfOffer;
    // The visit opens with the last level to confirm, and no other can follow.
    bool LevelAtStart;
    bool LastBuildingUnderConstruction;
    int SecondsPlayed;
    bool Founds;
};

// A headless game whose player stands near the level a new town is offered from, with no
// experience towards the next level and every building built (or the last one going up), played
// by the scripted player under the case's rule (one game per case: a video's report outlives the
// game that asked for it).
class AutoPlayerNewTown : public GameFixture, public ::testing::WithParamInterface<NewTownCase> {};

TEST_P(AutoPlayerNewTown, FoundsWhenItsRuleSays) {
    const NewTownCase& rule = GetParam();
    StartGame();
    auto& towns = Manager<TownsManager>();
    Data().PlayerData.Level = rule.LevelAtStart ? Manager<PlayerManager>().MaxLevel() - 1
                                                : towns.NewTownLevel() - rule.LevelsShortOfOffer;
    Data().PlayerData.Exp = rule.LevelAtStart ? Manager<PlayerManager>().GetExperienceForLevelUp() : 0.0;
    BuildEveryBuilding(Data().GeneratorsData);
    if (rule.LastBuildingUnderConstruction) {
        StartLongConstruction(Data().GeneratorsData.back());
    }
    ASSERT_EQ(towns.CanFoundNewTown(), rule.LevelsShortOfOffer == 0);
    // What waiting one more level adds to gold production, by the catalogue's formula.
    const double nextLevels =
        (1.0 + towns.BonusIfFoundedAtNextLevel()) / (1.0 + towns.BonusIfFoundedNow()) - 1.0;
    ASSERT_GT(nextLevels, 0.0);
    const double bonus = towns.BonusIfFoundedNow();
    AutoPlayer& player = RunSetup::AttachAutoPlayer(*session, nullptr);
    player.SetNewTownRule(NewTownRule{rule.LeastGainTimesNextLevels * nextLevels, rule.SecondsWithoutLevel});
    RunFrames(rule.SecondsPlayed * 4, 0.25f);

    EXPECT_EQ(towns.TownsFounded(), rule.Founds ? 1 : 0);
    EXPECT_EQ(player.NewTownsFounded(), towns.TownsFounded());
    if (rule.Founds) {
        EXPECT_DOUBLE_EQ(towns.TownBonus(), bonus);
        EXPECT_LT(Manager<PlayerManager>().GetLevel(), towns.NewTownLevel()) << "the town started over";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rule, AutoPlayerNewTown,
    ::testing::Values(
        NewTownCase{"WaitingALevelAddsLessThanAsked", 1.01, 1e9, 0, false, false, 1, true},
        NewTownCase{"WaitingALevelAddsMoreThanAsked", 0.99, 1e9, 0, false, false, 1, false},
        // Waiting always pays in these: only the start of the visit without a level decides.
        NewTownCase{"AVisitWithoutALevelShorterThanAsked", -1.0, 30.0, 0, false, false, 29, false},
        NewTownCase{"AVisitWithoutALevelAsLongAsAsked", -1.0, 30.0, 0, false, false, 31, true},
        // A level at the start of the visit: the town has not thinned out, however long the rest.
        NewTownCase{"AVisitThatOpensWithALevel", -1.0, 30.0, 0, true, false, 40, false},
        NewTownCase{"NotYetOffered", 1e9, 0.0, 1, false, false, 2, false},
        NewTownCase{"ABuildingStillGoingUp", 1e9, 0.0, 0, false, true, 2, false}),
    [](const auto& param) { return std::string(param.param.Name); });

// Whether the scripted player finishes the town's last construction with gems: only when every
// building is unlocked, the visit ends before the construction does, and the gems pay for it.
struct LastConstructionCase {
    const char* Name;
    // The visit's length; 0: the player does not know when it leaves.
    double VisitSeconds;
    double Gems;
    bool AnotherBuildingLocked;
    bool Finished;
};

// A headless game whose buildings all stand but the last, which is going up for days, and where
// no video brings gems (one game per case: a video's report outlives its game).
class AutoPlayerLastConstruction : public GameFixture,
                                   public ::testing::WithParamInterface<LastConstructionCase> {};

TEST_P(AutoPlayerLastConstruction, IsFinishedWithGemsOnlyWhenItWouldOutlastTheVisit) {
    const LastConstructionCase& test = GetParam();
    StartGame();
    JustWatchedEveryVideo(Data().VideoData, clock->Now());
    BuildEveryBuilding(Data().GeneratorsData);
    GeneratorData& last = Data().GeneratorsData.back();
    StartLongConstruction(last);
    if (test.AnotherBuildingLocked) {
        GeneratorData& locked = Data().GeneratorsData[Data().GeneratorsData.size() - 2];
        Unbuild(locked);
        locked.Unlocked = false;
    }
    // Fewer gems than the cheapest time skip, so none goes to one.
    ASSERT_LT(test.Gems, Data().BoostsData.CostForTimeSkip[0]);
    Data().EconomyData.Resources[Gems] = test.Gems;
    AutoPlayer& player = RunSetup::AttachAutoPlayer(*session, nullptr);
    if (test.VisitSeconds > 0.0) {
        player.SetVisitLength(test.VisitSeconds);
    }
    RunFrames(8, 0.25f);

    EXPECT_EQ(player.ConstructionsFinishedWithGems(), test.Finished ? 1 : 0);
    EXPECT_EQ(last.CurrentTier > 0, test.Finished);
    EXPECT_EQ(Data().EconomyData.Resources[Gems] < test.Gems, test.Finished) << "gems spent only on it";
}

INSTANTIATE_TEST_SUITE_P(
    Rule, AutoPlayerLastConstruction,
    ::testing::Values(LastConstructionCase{"OutlastsTheVisit", 600.0, 50.0, false, true},
                      LastConstructionCase{"EndsWithinTheVisit", 1e9, 50.0, false, false},
                      LastConstructionCase{"NoKnownEndOfTheVisit", 0.0, 50.0, false, false},
                      LastConstructionCase{"TooFewGems", 600.0, 1.0, false, false},
                      LastConstructionCase{"ABuildingStillLocked", 600.0, 50.0, true, false}),
    [](const auto& param) { return std::string(param.param.Name); });

// In a town being rebuilt, a time skip leaves the gems that finishing its last construction
// costs; in the first town the skip comes first.
TEST_F(GameFixture, TimeSkipsKeepTheGemsToFinishATownBeingRebuilt) {
    StartGame();
    ASSERT_EQ(Data().GeneratorsData.back().CurrentTier, 0) << "the last building is still ahead";
    double& gems = Data().EconomyData.Resources[Gems];
    gems = Data().BoostsData.CostForTimeSkip[0] + 1.0;
    Data().NewTownData.TownsFounded = 1;
    AutoPlayer& player = RunSetup::AttachAutoPlayer(*session, nullptr);
    player.SetVisitLength(600.0);
    RunFrames(3, 0.25f);
    EXPECT_EQ(player.TimeSkipsBought(), 0) << "in a new town";

    Data().NewTownData.TownsFounded = 0;
    RunFrames(3, 0.25f);
    EXPECT_EQ(player.TimeSkipsBought(), 1) << "in the first town";
}

} // namespace
