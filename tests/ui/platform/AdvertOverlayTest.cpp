/*
 * Plays rewarded videos through the on-screen advert and checks what the player sees and when the
 * reward is paid. A request comes in through the interface, frames run the countdown, a tap closes
 * the advert, and one more step of the world delivers the outcome, which is never paid inside the
 * tap. The advert has to be the installed video service before the session starts, so the fixture
 * builds the session itself. The rewards covered are gems, the extra part of a level-up reward and
 * time taken off an upgrade.
 */
#include "ui/InterfaceFixture.h"

#include "core/TextFormatter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "rewards/VideoManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIVideosController.h"
#include "ui/platform/AdvertOverlay.h"

#include <string>

namespace {

// The game with its interface and the window's advert in place of the scripted video service,
// played past the loading screen.
class AdvertOverlayTest : public InterfaceFixture {
protected:
    // The session is made first because the overlay needs its world, and started last so that it
    // finds the overlay in place. A failed assertion in here keeps the test body from running.
    void SetUp() override {
        InterfaceFixture::SetUp();
        GameOptions options;
        options.WithInterface = true;
        options.DataFolder = catalogue.DataFolder();
        session = std::make_unique<GameSession>(options);
        // Installed before start-up, as the window does.
        auto overlayOwner = std::make_unique<AdvertOverlay>(session->world());
        // Taken before the move, which leaves overlayOwner empty. Services owns the advert from
        // then on; this pointer only borrows it, for FailNextVideo().
        overlay = overlayOwner.get();
        Services::SetVideo(std::move(overlayOwner));
        ASSERT_TRUE(session->Start());
        CloseConsentPanel();
        MarkStoriesTold(world());
        SkipLoading();
    }
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    double Balance(int resource) { return Manager<EconomyManager>().Resource(resource); }
    // Delivers the reports waiting for the next frame without letting game time pass.
    void DeliverReports() { world().Step(0.0f); }

    AdvertOverlay* overlay = nullptr;
};

TEST_F(AdvertOverlayTest, ClosedEarlyTheVideoIsSkippedAndAfterTheCountdownItPays) {
    UIVideosController::Instance->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
    ASSERT_TRUE(Shown("AdvertOverlay"));
    EXPECT_EQ(Object(Canvas::ObjectName).Children().back(), &Object("AdvertOverlay")) << "drawn over all";
    EXPECT_EQ(Text("AdvertTitle"), "Advert");
    EXPECT_EQ(Text("AdvertCountdown"), "Reward in 5 s");
    // Nine frames of 0.2 s make 1.8 s, which leaves 3.2 of the 5 seconds, and the label rounds
    // that up to 4.
    RunFrames(9, 0.2f);
    EXPECT_EQ(Text("AdvertCountdown"), "Reward in 4 s");

    ASSERT_TRUE(Input::TapButton(world(), "AdvertClose"));
    EXPECT_FALSE(Shown("AdvertOverlay"));
    // Gives a reward paid by mistake the time to arrive before the balance is read.
    RunFrames(2, 0.2f);
    EXPECT_EQ(Balance(Gems), 0.0);
    EXPECT_TRUE(Manager<VideoManager>().CanWatchRewardedVideo(VideoRewardType::ExtraGems));

    UIVideosController::Instance->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
    EXPECT_EQ(Text("AdvertCountdown"), "Reward in 5 s") << "every advert counts down afresh";
    // 26 frames of 0.2 s are 5.2 s, just past the whole countdown, so closing the advert now earns
    // the reward.
    RunFrames(26, 0.2f);
    EXPECT_EQ(Text("AdvertCountdown"), "Reward earned");
    ASSERT_TRUE(Input::TapButton(world(), "AdvertClose"));
    EXPECT_EQ(Balance(Gems), 0.0) << "the report waits for the next frame";
    DeliverReports();
    EXPECT_EQ(Balance(Gems), Data().VideoData.GemsForVideo);
    EXPECT_FALSE(Manager<VideoManager>().CanWatchRewardedVideo(VideoRewardType::ExtraGems));
}

TEST_F(AdvertOverlayTest, AnAdvertThatFailsToLoadShowsNothingAndPaysNothing) {
    overlay->FailNextVideo();
    UIVideosController::Instance->WatchRewardedVideo(1, VideoRewardType::ExtraGems);
    EXPECT_FALSE(Shown("AdvertOverlay"));
    DeliverReports();
    EXPECT_TRUE(Services::Logger().Contains("The ad did not finish due to an error."));
    EXPECT_EQ(Balance(Gems), 0.0);
}

TEST_F(AdvertOverlayTest, TheLevelUpVideoLevelsUpAtOnceAndPaysTheExtraWhenTheAdvertEnds) {
    GeneratorData& first = Data().GeneratorsData[0];
    first.CurrentTier = 1;
    first.CurrentLevel = 5;
    first.Active = true;
    auto& player = Manager<PlayerManager>();
    player.AddExperience(player.GetExperienceForLevelUp());
    RunFrames(3, 0.2f);
    ASSERT_TRUE(Shown("LevelUpPanel"));
    const int level = player.GetLevel();
    ASSERT_TRUE(Input::TapButton(world(), "LevelUpVideoButton"));
    EXPECT_EQ(player.GetLevel(), level + 1) << "the base reward comes at once";
    EXPECT_FALSE(Shown("LevelUpPanel"));
    ASSERT_TRUE(Shown("AdvertOverlay"));

    RunFrames(26, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "AdvertClose"));
    // Read after the countdown and right before the report: gold that came in during the 26 frames
    // is already counted, and the step of zero length adds only the video's share.
    const double gold = Balance(Gold);
    // The base reward was paid at the tap, so the video owes only the rest: a reward of 100 with a
    // multiplier of 3 would leave 200.
    const double extra = player.GetLevelUpReward() * (Data().VideoData.LevelUpVideoMultipler - 1);
    // Without an extra above zero the last check would pass even if nothing were paid.
    EXPECT_GT(extra, 0.0);
    DeliverReports();
    EXPECT_DOUBLE_EQ(Balance(Gold), gold + extra);
}

TEST_F(AdvertOverlayTest, TheUpgradeVideoShowsWhatItTakesOffAndTakesItOffWhenTheAdvertEnds) {
    GeneratorData& record = Data().GeneratorsData[0];
    record.BeingUpgraded = true;
    record.CurrentUpgradeTicks = 0;
    auto& generators = Manager<GeneratorsManager>();
    auto& videos = Manager<VideoManager>();

    // Too long for any threshold: no video is offered.
    record.TicksForTierUpgrade = 1'000'000;
    Widget<UIManager>(UIManager::ObjectName).OpenGeneratorPanel(record.ID);
    ASSERT_TRUE(Shown("UpgradingGeneratorPanel"));
    EXPECT_EQ(Text("SpeedUpTime"), "-" + TextFormatter::ToTime(0.0f, false));
    EXPECT_FALSE(Widget<Button>("VideoSpeedupButton").Interactable);

    // Shortening the upgrade while its panel is open brings it within reach of a video; the frames
    // let the panel catch up.
    record.TicksForTierUpgrade = 2000;
    RunFrames(3, 0.2f);
    const float offered = videos.GetUpgradeTimeSpeedup(generators.GetUpgradeTimeLeft(record.ID));
    EXPECT_GT(offered, 0.0f);
    EXPECT_EQ(Text("SpeedUpTime"), "-" + TextFormatter::ToTime(offered, false));
    ASSERT_TRUE(Input::TapButton(world(), "VideoSpeedupButton"));
    ASSERT_TRUE(Shown("AdvertOverlay"));
    EXPECT_FALSE(Input::TapButton(world(), "UpgradeTapButton")) << "the advert takes every tap";

    RunFrames(26, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "AdvertClose"));
    // Ticks and speed-up are both read afresh, as the time left may have shrunk while the advert
    // ran and the speed-up is worked out from it.
    const int ticks = record.CurrentUpgradeTicks;
    const float speedup = videos.GetUpgradeTimeSpeedup(generators.GetUpgradeTimeLeft(record.ID));
    DeliverReports();
    // Seconds become ticks and the cast drops the fraction: 1 s at 0.4 s a tick would be 2.5, so 2
    // ticks.
    EXPECT_EQ(record.CurrentUpgradeTicks, ticks + static_cast<int>(speedup / TickManager::TickTime));
}

} // namespace
