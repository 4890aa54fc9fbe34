/*
 * Checks what rewarded videos pay, when they may be watched again and how the video service's
 * answers reach the manager. The fixture installs a fake clock and a scripted video service before
 * InitAll, and the tests read the results from the managers and the shared data records. Many
 * tests call GiveRewardForVideo directly to look at the reward alone; the last two go through
 * WatchRewardedVideo, where the answer arrives when Services::Reports() is delivered. Three kinds
 * of video have a wait, measured from a time stamp in VideoData that is renewed when the reward is
 * given.
 */
#include "support/MetaFixture.h"

#include "engine/FakeClock.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "rewards/VideoManager.h"

#include <string>

namespace {

constexpr double Day = 86400.0;

// The video manager in start-up's order, on a clock two hours ahead of UTC, with four ticks a
// second. Generator 1 is halfway through a 2000-second construction; generator 2 earns gold.
class VideoManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1, 10), 2 * 3600);
        clock = clockOwner.get();
        Services::SetClock(std::move(clockOwner));
        auto videoOwner = std::make_unique<ScriptedRewardedVideo>();
        service = videoOwner.get();
        Services::SetVideo(std::move(videoOwner));
        TickManager::TickTime = 0.25f;

        GeneratorData building = MakeGenerator(1);
        building.Unlocked = true;
        building.BeingUpgraded = true;
        // 8000 ticks of a quarter second are 2000 seconds of construction.
        building.TicksForTierUpgrade = 8000;
        generators = {building, MakeRunningGenerator(2, 1, 3)};
        storeData.CardsChests = {0, 0, 0};

        // As a new game leaves them.
        const DateTime longAgo = clock->FromLocalCalendar(2019, 1, 1, 0, 0, 0);
        // With stamps this old the three waits ran out long ago, so each timed video is on offer
        // until a test grants it.
        videoData.LastVideoRevardTimestamp = longAgo;
        videoData.LastVideoRevardTimestampChest = longAgo;
        videoData.LastVideoRevardTimestampSkipTime = longAgo;
        videoData.TimeToGetRewardVideo = 1800;
        videoData.TimeToGetChestRewardVideo = 3600;
        videoData.TimeToGetSkipTimeRewardVideo = 7200;
        videoData.GemsForVideo = 5;
        videoData.TimeSkipTicksForVideo = 40;
        // Each slot pays a different amount, 10 plus its number, so a payment shows which slot it
        // came from: slot 3 pays 13, slot 7 pays 17.
        for (int slot = 0; slot < AchivementVideoSlotCount; ++slot) {
            videoData.GemsForAchivementVideo.push_back(10 + slot);
        }
        videoData.LevelUpVideoMultipler = 3;
        videoData.UpgradeTimerReductionTresholds = {0, 600, 1800};
        videoData.UpgradeTimeReduction = 300;
        // The counter listens on the hub's event, while VideoGrant subscribes to the manager's
        // own.
        InitAll(0, [this] { hub->OnVideoWatched.Subscribe([this] { ++watched; }); });
    }

    GeneratorData& Building() { return generators[0]; }
    // Progress counts upwards, so the time left is taken from the total: 400 seconds are 1600
    // ticks and give 8000 - 1600 = 6400. The value 2000 gives 0, a construction just begun.
    void SetUpgradeSecondsLeft(float seconds) {
        Building().CurrentUpgradeTicks = 8000 - static_cast<int>(seconds / TickManager::TickTime);
    }
    // Returns a pointer to member, so the same choice works on the live record and on a saved copy
    // of it. Kinds without a stamp would also end in the default branch, so callers pass timed
    // kinds.
    static JsonDateTime VideoData::*StampOf(VideoRewardType type) {
        switch (type) {
        case VideoRewardType::ExtraGems:
            return &VideoData::LastVideoRevardTimestamp;
        case VideoRewardType::ExtraChest:
            return &VideoData::LastVideoRevardTimestampChest;
        default:
            return &VideoData::LastVideoRevardTimestampSkipTime;
        }
    }

    FakeClock* clock = nullptr;
    ScriptedRewardedVideo* service = nullptr;
    int watched = 0;
};

constexpr VideoRewardType TimedKinds[] = {VideoRewardType::ExtraGems, VideoRewardType::ExtraChest,
                                          VideoRewardType::ExtraTime};

TEST_F(VideoManagerTest, ANewGameOffersTheTimedVideosAtOnceAndNeverTheOthers) {
    for (const VideoRewardType type : TimedKinds) {
        EXPECT_TRUE(videos->CanWatchRewardedVideo(type)) << static_cast<int>(type);
        // Below zero means the wait has been over for that many seconds. The untimed kinds report
        // exactly 0 and yet are not on offer, so 0 alone does not tell whether a video can be
        // watched.
        EXPECT_LT(videos->TimeRequiredForRewardedVideo(type), 0.0f) << static_cast<int>(type);
    }
    for (const VideoRewardType type :
         {VideoRewardType::GeneratorSpeedup, VideoRewardType::LevelUpReward, VideoRewardType::AchivementVideo,
          VideoRewardType::HeroSpeedup, VideoRewardType::ExtraHeroRewards}) {
        EXPECT_FALSE(videos->CanWatchRewardedVideo(type)) << static_cast<int>(type);
        EXPECT_EQ(videos->TimeRequiredForRewardedVideo(type), 0.0f) << static_cast<int>(type);
    }
}

struct WaitCase {
    const char* name;
    VideoRewardType type;
    float wait;
};

class TimedVideoWait : public VideoManagerTest, public ::testing::WithParamInterface<WaitCase> {};

// Granted ten minutes before local midnight: the wait runs on through the night and the days.
TEST_P(TimedVideoWait, RestartsOnlyItsOwnWaitOnTheWallClock) {
    const WaitCase& c = GetParam();
    // Starts at 23:50 local time, so the 20 minutes that follow cross into the next day; a wait
    // measured by time of day alone would go wrong here.
    clock->Set(clock->FromLocalCalendar(2026, 3, 1, 23, 50, 0));
    videos->GiveRewardForVideo(0, c.type);
    EXPECT_EQ(DateTime(videoData.*StampOf(c.type)), clock->Now());

    clock->Advance(20 * 60);
    EXPECT_FALSE(videos->CanWatchRewardedVideo(c.type));
    EXPECT_FLOAT_EQ(videos->TimeRequiredForRewardedVideo(c.type), c.wait - 1200.0f);
    for (const VideoRewardType other : TimedKinds) {
        if (other != c.type) {
            EXPECT_TRUE(videos->CanWatchRewardedVideo(other)) << static_cast<int>(other);
        }
    }

    // Moves to the very second the wait ends: 0 left already counts as available.
    clock->Advance(c.wait - 1200.0f);
    EXPECT_TRUE(videos->CanWatchRewardedVideo(c.type)) << "available once the wait is over";
    EXPECT_FLOAT_EQ(videos->TimeRequiredForRewardedVideo(c.type), 0.0f);

    // The count keeps falling below zero and is not held at 0; three days later it is -259200.
    clock->Advance(3 * Day);
    EXPECT_FLOAT_EQ(videos->TimeRequiredForRewardedVideo(c.type), static_cast<float>(-3 * Day));
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedVideoWait,
                         ::testing::Values(WaitCase{"Gems", VideoRewardType::ExtraGems, 1800},
                                           WaitCase{"Chest", VideoRewardType::ExtraChest, 3600},
                                           WaitCase{"Time", VideoRewardType::ExtraTime, 7200}),
                         [](const auto& param) { return std::string(param.param.name); });

// Gems, level-up rewards, ticks and gold seconds are gains over the state before the reward, but
// chests holds the final counts. The item index depends on the kind: generator id, chest level or
// achievement slot.
struct GrantCase {
    const char* name;
    VideoRewardType type;
    int itemIndex;
    double gems;
    // Level-up rewards at the current level on top of what was given.
    double levelUpRewards;
    std::vector<int> chests;
    int upgradeTicks;
    // Seconds left in generator 1's construction.
    float upgradeSecondsLeft;
    // Seconds of generator 2's gold.
    double goldSeconds = 0;
};

class VideoGrant : public VideoManagerTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(VideoGrant, RaisesTheEventFirstThenGrantsItsReward) {
    const GrantCase& c = GetParam();
    SetUpgradeSecondsLeft(c.upgradeSecondsLeft);
    const double gems = economy->Resource(Gems);
    const double gold = economy->Resource(Gold);
    // Read before the reward, as the expected gold is priced with the level reached at this point.
    const double levelUpReward = player->GetLevelUpReward();
    const double goldPerSecond = generatorsManager->ResourcePerSecondFromRunningGenerators(Gold);
    const int ticks = Building().CurrentUpgradeTicks;
    const VideoData before = videoData;
    // Starts as true, so the test also fails if the event is not raised at all.
    bool grantedBeforeEvent = true;
    videos->OnVideoWatched.Subscribe([&] {
        grantedBeforeEvent = economy->Resource(Gems) != gems || economy->Resource(Gold) != gold ||
                             storeData.CardsChests != std::vector<int>{0, 0, 0} ||
                             Building().CurrentUpgradeTicks != ticks;
    });
    clock->Advance(60);

    videos->GiveRewardForVideo(c.itemIndex, c.type);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(grantedBeforeEvent);
    EXPECT_DOUBLE_EQ(economy->Resource(Gems), gems + c.gems);
    EXPECT_DOUBLE_EQ(economy->Resource(Gold),
                     gold + c.levelUpRewards * levelUpReward + c.goldSeconds * goldPerSecond);
    EXPECT_EQ(storeData.CardsChests, c.chests);
    EXPECT_EQ(Building().CurrentUpgradeTicks, ticks + c.upgradeTicks);
    for (const VideoRewardType timed : TimedKinds) {
        const DateTime expected = timed == c.type ? clock->Now() : DateTime(before.*StampOf(timed));
        EXPECT_EQ(DateTime(videoData.*StampOf(timed)), expected) << static_cast<int>(timed);
    }
}

// LevelUpReward expects 2 rewards because the multiplier of 3 includes the one already given: 3 -
// 1 = 2. In the first speed-up the 400 seconds left lie under the threshold of 600, which takes
// off 300 seconds, or 1200 ticks; 2000 seconds lie above the last threshold and nothing is taken
// off.
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoGrant,
    ::testing::Values(
        // 300 seconds off at a quarter second a tick.
        GrantCase{"GeneratorSpeedup", VideoRewardType::GeneratorSpeedup, 1, 0, 0, {0, 0, 0}, 1200, 400},
        GrantCase{
            "GeneratorSpeedupTooLongToHelp", VideoRewardType::GeneratorSpeedup, 1, 0, 0, {0, 0, 0}, 0, 2000},
        GrantCase{"ExtraGems", VideoRewardType::ExtraGems, 1, 5, 0, {0, 0, 0}, 0, 400},
        GrantCase{"ExtraChestOfLevelTwo", VideoRewardType::ExtraChest, 2, 0, 0, {0, 0, 1}, 0, 400},
        GrantCase{"LevelUpReward", VideoRewardType::LevelUpReward, 0, 0, 2, {0, 0, 0}, 0, 400},
        GrantCase{"AchivementVideo", VideoRewardType::AchivementVideo, 3, 13, 0, {0, 0, 0}, 0, 400},
        // 40 ticks to every generator: ten seconds of gold as well.
        GrantCase{"ExtraTime", VideoRewardType::ExtraTime, 0, 0, 0, {0, 0, 0}, 40, 400, 10},
        GrantCase{"HeroSpeedupWithoutAdventures", VideoRewardType::HeroSpeedup, 0, 0, 0, {0, 0, 0}, 0, 400},
        GrantCase{"ExtraHeroRewards", VideoRewardType::ExtraHeroRewards, 0, 0, 0, {0, 0, 0}, 0, 400}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(VideoManagerTest, AnAchievementSlotPaysOnceButEveryVideoRaisesTheEvent) {
    videos->GiveRewardForVideo(7, VideoRewardType::AchivementVideo);
    EXPECT_TRUE(videos->AchivementVideoConsumed(7));
    EXPECT_FALSE(videos->AchivementVideoConsumed(6));
    const double gems = economy->Resource(Gems);
    EXPECT_DOUBLE_EQ(gems, 17);
    // The slot is marked as consumed, so the second call adds no gems; the event is raised all the
    // same and the counter reaches 2.
    videos->GiveRewardForVideo(7, VideoRewardType::AchivementVideo);
    EXPECT_DOUBLE_EQ(economy->Resource(Gems), gems);
    EXPECT_EQ(watched, 2);
}

TEST_F(VideoManagerTest, ASlotBeyondAShortListFromAnOlderSaveIsUnusedAndPays) {
    // The list has two entries and the slot asked for is 7: reading past the end counts as not
    // consumed, and paying the slot grows the list to 20 while keeping entry 0.
    videoData.AchivementVideoConsumed = {true, false};
    EXPECT_FALSE(videos->AchivementVideoConsumed(7));
    videos->GiveRewardForVideo(7, VideoRewardType::AchivementVideo);
    EXPECT_DOUBLE_EQ(economy->Resource(Gems), 17);
    ASSERT_EQ(videoData.AchivementVideoConsumed.size(), 20u);
    EXPECT_TRUE(videos->AchivementVideoConsumed(0));
    EXPECT_TRUE(videos->AchivementVideoConsumed(7));
    EXPECT_FALSE(videos->AchivementVideoConsumed(1));
}

TEST_F(VideoManagerTest, TheSpeedupIsTheReductionTimesTheFirstThresholdAboveTheTimeLeft) {
    // The reduction of 300 is multiplied by the index of the first threshold in {0, 600, 1800}
    // that is strictly greater than the time left. For 1000 that is index 2, giving 600; 600 is
    // not above itself and also gives 600; 0 goes on to index 1 and gives 300; 2000 finds none and
    // gives 0.
    const std::pair<float, float> cases[] = {{400, 300}, {1000, 600}, {2000, 0}, {0, 300}, {600, 600}};
    for (const auto& [timeLeft, speedup] : cases) {
        EXPECT_EQ(videos->GetUpgradeTimeSpeedup(timeLeft), speedup) << timeLeft;
    }
}

// Only a video watched to the end pays and restarts its wait; the service answers between frames.
TEST_F(VideoManagerTest, OnlyAFinishedVideoPaysAndNeverInsideTheCallThatAskedForIt) {
    // Answers are used up in order: the two attempts in the loop are skipped and failed, and the
    // later one finishes.
    service->Script({ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished});
    const DateTime stamp = videoData.LastVideoRevardTimestamp;
    for (int attempt = 0; attempt < 2; ++attempt) {
        videos->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
        Services::Reports().Deliver();
    }
    EXPECT_EQ(service->Shown(), (std::vector<std::string>{"rewardedVideo", "rewardedVideo"}));
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(economy->Resource(Gems), 0.0);
    EXPECT_EQ(DateTime(videoData.LastVideoRevardTimestamp), stamp);
    EXPECT_TRUE(videos->CanWatchRewardedVideo(VideoRewardType::ExtraGems));
    EXPECT_TRUE(Services::Logger().Contains("The ad did not finish due to an error."));

    // Clears the failure line so the last check looks at the finished video alone.
    Services::Logger().Clear();
    videos->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
    EXPECT_EQ(watched, 0) << "not inside the call";
    EXPECT_EQ(economy->Resource(Gems), 0.0);
    Services::Reports().Deliver();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(economy->Resource(Gems), 5.0);
    EXPECT_FALSE(videos->CanWatchRewardedVideo(VideoRewardType::ExtraGems));
    EXPECT_FALSE(Services::Logger().Contains("The ad did not finish"));
}

TEST_F(VideoManagerTest, AFinishedVideoPaysWhatWasAskedForLast) {
    // Both videos are asked for before any answer is delivered, and the later request replaces the
    // reward of the earlier one. The first answer, Finished, therefore pays the level 2 chest, and
    // the second, Skipped, pays nothing.
    service->Script({ShowResult::Finished, ShowResult::Skipped});
    videos->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
    videos->WatchRewardedVideo(2, VideoRewardType::ExtraChest);
    Services::Reports().Deliver();
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(economy->Resource(Gems), 0.0);
    EXPECT_EQ(watched, 1);
}

} // namespace
