/*
 * Checks what starting the game leaves behind for a new player, a returning one, one with a
 * damaged save and one in test mode. The usual path is to change the catalogue, options or
 * services first, call StartGame, and then read the balances, levels and managers of the running
 * session. Tests of a return play a first session with PlayAndQuit, move the clock and start
 * again, so the save folder and the clock carry state from one session to the next. The last two
 * tests follow a rewarded video through to its reward.
 */
#include "support/GameFixture.h"

#include "engine/GameObject.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "heroes/AdventuresManager.h"
#include "rewards/RewardsManager.h"
#include "rewards/VideoManager.h"

namespace {

class StartupTest : public GameFixture {
protected:
    void UseTickOfOneSecond() {
        catalogue.Edit("game.json", [](auto& json) { json["GameData"]["TickTimer"] = 1.0; });
    }
    // Plays a little and quits, leaving a save written at the current time.
    void PlayAndQuit() {
        // Level 7 and a running adventure mark the save, so a later start can tell a loaded game
        // from a new one, whose first generator is at level 0.
        StartGame();
        Data().GeneratorsData[0].CurrentLevel = 7;
        Manager<AdventuresManager>().StartNextAdventure(0);
        // Losing focus saves and waits for the write, so the file is complete before the session
        // is destroyed.
        session->world().SetApplicationFocus(false);
        session.reset();
    }
};

TEST_F(StartupTest, NoSaveFileStartsANewGameWithNothingAway) {
    StartGame();
    const DataProvider& data = Data();
    EXPECT_TRUE(data.GameData.NewGame);
    EXPECT_EQ(Startup().TicksAway(), 0);
    EXPECT_EQ(data.EconomyData.Resources, (std::vector<double>{0, 0, 0, 2}));
    EXPECT_TRUE(data.GeneratorsData[0].Unlocked);
    EXPECT_TRUE(data.GeneratorsData[8].Unlocked);
    EXPECT_FALSE(data.GeneratorsData[1].Unlocked);
    EXPECT_FALSE(saveFolder.Exists("save.json")) << "the first save writes the file, not start-up";
    for (const char* name : {"PersistencyManager", "TickManager", "GeneratorsManager", "EconomyManager",
                             "PlayerManager", "UpgradesManager", "AnalyticsManager"}) {
        EXPECT_NE(session->world().Find(name), nullptr) << name;
    }
    // Initialised last, the rewards before the adventures.
    EXPECT_NE(session->world().Find("AdventuresManager"), nullptr);
    EXPECT_NE(session->world().Find("RewardsManager"), nullptr);
    EXPECT_EQ(Manager<AdventuresManager>().CurrentAdventureID(), 1);
    ASSERT_NE(Manager<AdventuresManager>().CurrentAdventure(), nullptr);
    EXPECT_EQ(Manager<RewardsManager>().RollForCards(1, false, {0, 0, 1}).size(), 1u);
    EXPECT_EQ(session->world().Find("Generator 0")->Parent(), session->world().Find("GeneratorsManager"));
    EXPECT_EQ(session->world().LoadedScenes(),
              (std::vector<std::string>{GameSession::StartScene, GameSession::InterfaceScene,
                                        GameSession::MainScene}));
}

// expectedTicks is secondsAway divided by tickTimer, kept within limits: 10 s at 0.25 s a tick
// gives 40, 30 days are 2,592,000 s but stop at 2,160,000 ticks, and a clock set back by an hour
// gives 0 instead of a negative count.
struct AwayCase {
    const char* name;
    float tickTimer;
    double secondsAway;
    int expectedTicks;
};

class TimeAwayAtStart : public StartupTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAwayAtStart, BecomesTicksForEveryManager) {
    const AwayCase& c = GetParam();
    // The tick length is set before the first start, so both sessions run with the same one.
    catalogue.Edit("game.json", [&](auto& json) { json["GameData"]["TickTimer"] = c.tickTimer; });
    PlayAndQuit();
    clock->Advance(c.secondsAway);
    StartGame();
    EXPECT_FALSE(Data().GameData.NewGame);
    EXPECT_EQ(Startup().TicksAway(), c.expectedTicks);
    EXPECT_EQ(Data().GeneratorsData[0].CurrentLevel, 7) << "the save was loaded";
    EXPECT_EQ(Manager<AdventuresManager>().CurrentAdventure()->CurrentAdventureTime, c.expectedTicks)
        << "the adventure gets the same ticks away";
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeAwayAtStart,
                         ::testing::Values(AwayCase{"TenSeconds", 1.0f, 10, 10},
                                           AwayCase{"TenSecondsAtFourTicksASecond", 0.25f, 10, 40},
                                           AwayCase{"ThirtyDays", 1.0f, 30 * 86400.0, 2'160'000},
                                           AwayCase{"ClockSetBack", 1.0f, -3600, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StartupTest, AskingForANewGameKeepsTheSaveFlagAndGivesNothingAway) {
    PlayAndQuit();
    clock->Advance(600);
    GameOptions options;
    options.AlwaysNewGame = true;
    StartGame(options);
    // NewGame still reports that a save exists, while no ticks away and level 0 instead of 7 show
    // that its contents were not used.
    EXPECT_FALSE(Data().GameData.NewGame);
    EXPECT_EQ(Startup().TicksAway(), 0);
    EXPECT_EQ(Data().GeneratorsData[0].CurrentLevel, 0);
}

TEST_F(StartupTest, ADamagedSaveIsKeptAsideAndANewGameStarts) {
    // The JSON breaks off inside the Resources array, so it cannot be parsed.
    saveFolder.Write("save.json", "{\"savedEconomyData\":{\"Resources\":[1,2");
    StartGame();
    EXPECT_TRUE(Data().GameData.NewGame);
    EXPECT_EQ(Data().EconomyData.Resources[Ticket], 2.0);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) {
        // The new name is left open: another file counts if it holds exactly the damaged bytes,
        // and save.json itself is passed over.
        if (entry.path().filename() != "save.json" && saveFolder.Read(entry.path().filename().string()) ==
                                                          "{\"savedEconomyData\":{\"Resources\":[1,2") {
            keptAside = true;
        }
    }
    EXPECT_TRUE(keptAside) << "the damaged file is kept under another name";
}

TEST_F(StartupTest, TestModeGivesTheTestBalances) {
    GameOptions options;
    options.TestMode = true;
    StartGame(options);
    EXPECT_EQ(Data().EconomyData.Resources, (std::vector<double>{10000, 900, 100, 2}));
    EXPECT_EQ(Manager<PlayerManager>().GetLevel(), 49);
}

TEST_F(StartupTest, TheAdvertServiceStartsWithTheSettingsIdAndReportsToTheVideoManager) {
    Services::Settings().AdvertGameId = "town-test";
    auto videoOwner = std::make_unique<ScriptedRewardedVideo>();
    // The reference is taken before ownership moves to Services. Moving the unique_ptr leaves the
    // object where it is, so the test can go on asking it.
    ScriptedRewardedVideo& service = *videoOwner;
    Services::SetVideo(std::move(videoOwner));
    StartGame();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.GameId(), "town-test");
    ASSERT_NE(session->world().Find("VideoManager"), nullptr);

    Manager<VideoManager>().WatchRewardedVideo(1, VideoRewardType::ExtraGems);
    session->world().Step(0.016f);
    EXPECT_EQ(service.Shown(), std::vector<std::string>{"rewardedVideo"});
    // Plain equality works because a new game starts without gems, so the reward is the whole
    // balance.
    EXPECT_EQ(Data().EconomyData.Resources[Gems], Data().VideoData.GemsForVideo);
    EXPECT_FALSE(Manager<VideoManager>().CanWatchRewardedVideo(VideoRewardType::ExtraGems));
}

TEST_F(StartupTest, AHeroSpeedUpVideoGivesTheRunningAdventureHalfItsTime) {
    StartGame();
    auto& adventures = Manager<AdventuresManager>();
    adventures.StartNextAdventure(0);
    ASSERT_TRUE(adventures.AdventureRunning());
    Manager<VideoManager>().WatchRewardedVideo(0, VideoRewardType::HeroSpeedup);
    session->world().Step(0.016f);
    // A tick adds one to this counter, so an exact half also means that no tick was counted in the
    // short frame above.
    EXPECT_EQ(adventures.CurrentAdventure()->CurrentAdventureTime,
              adventures.CurrentAdventure()->AdventureCompletionTime / 2);
    EXPECT_TRUE(adventures.VideoTimeSkipUsed());
}

} // namespace
