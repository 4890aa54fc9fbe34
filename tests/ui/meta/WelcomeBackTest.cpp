#include "ui/InterfaceFixture.h"

#include "core/TextFormatter.h"
#include "engine/widgets/Label.h"
#include "generators/GeneratorData.h"
#include "generators/UpgradeType.h"
#include "rewards/VideoManager.h"
#include "ui/meta/UIExtraCashPanel.h"

namespace {

// A game whose workshops run (the test mode's levels), left and started again after a while.
class WelcomeBackTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        GameOptions options;
        options.TestMode = true;
        StartInterface(options);
        TakeTodaysGift();
        // Built, so that they earn.
        for (GeneratorData& generator : Data().GeneratorsData) {
            generator.Active = true;
        }
        SkipLoading();
        world().SetApplicationFocus(false);
        goldInSave = Gold();
    }
    double Gold() { return Manager<EconomyManager>().Resource(::Gold); }
    // Starts again from the save after `seconds` away.
    void ComeBackAfter(float seconds) {
        session.reset();
        clock->Advance(seconds);
        StartInterface();
    }
    float OfflineModifier() { return Manager<UpgradesManager>().ModifierForType(UpgradeType::OfflineTime); }

    double goldInSave = 0.0;
};

TEST_F(WelcomeBackTest,
       EightHoursAwayShowTheTimeAndTheGoldEarnedAfterTheLoadingWaitAndTheVideoDoublesItOnce) {
    ComeBackAfter(8.0f * 3600.0f);
    const double earned = Gold() - goldInSave;
    ASSERT_GT(earned, 0.0) << "the workshops earned while the game was closed";
    EXPECT_FALSE(Shown("ExtraCashPanel")) << "not during the loading wait";
    SkipLoading();
    ASSERT_TRUE(Shown("ExtraCashPanel"));
    EXPECT_EQ(Widget<Label>("OfflineTimeText").Text, "8 h 00 min");
    EXPECT_EQ(Widget<Label>("CollectedMoneyText").Text, TextFormatter::ToCurrency(earned))
        << "measured, not estimated";
    EXPECT_EQ(Widget<Label>("ExtraCashVideoButtonLabel").Text, "+" + TextFormatter::ToCurrency(earned));

    const double before = Gold();
    ASSERT_TRUE(Input::TapButton(world(), "ExtraCashVideoButton"));
    RunFrames(2, 0.2f);
    EXPECT_NEAR(Gold() - before, earned, earned * 1e-9);
    EXPECT_FALSE(Shown("ExtraCashVideoButton"));
    EXPECT_TRUE(Shown("ExtraCashDoubledText"));
    const double doubled = Gold();
    // A second report for the same grant pays nothing.
    const int serial = Manager<GeneratorsManager>().GetTimeAwayEarnings().Serial;
    Manager<VideoManager>().GiveRewardForVideo(serial, VideoRewardType::ExtraCash);
    EXPECT_EQ(Gold(), doubled);
    ASSERT_TRUE(Input::TapButton(world(), "ExtraCashCollectButton"));
    EXPECT_FALSE(Shown("ExtraCashPanel"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    RunFrames(4, 0.2f);
    EXPECT_FALSE(Shown("ExtraCashPanel")) << "greeted once";
}

TEST_F(WelcomeBackTest, ALongAbsenceShowsTheTimeTheRulesGrantedAndAShortOneIsNotGreeted) {
    ComeBackAfter(3.0f * 86400.0f);
    SkipLoading();
    const float cap = 86400.0f + OfflineModifier() * 60.0f;
    EXPECT_EQ(Widget<Label>("OfflineTimeText").Text, UIExtraCashPanel::AwayText(cap));
    ASSERT_TRUE(Input::TapButton(world(), "ExtraCashCollectButton"));
    world().SetApplicationFocus(false);

    ComeBackAfter(50.0f);
    SkipLoading();
    EXPECT_FALSE(Shown("ExtraCashPanel")) << "under a minute away";
}

TEST_F(WelcomeBackTest, AReturnToTheWindowIsGreetedWithTheShorterCap) {
    world().SetApplicationFocus(false);
    clock->Advance(86400.0f);
    const double before = Gold();
    world().SetApplicationFocus(true);
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Shown("ExtraCashPanel"));
    EXPECT_EQ(Widget<Label>("OfflineTimeText").Text,
              UIExtraCashPanel::AwayText(7200.0f + OfflineModifier() * 60.0f));
    EXPECT_EQ(Widget<Label>("CollectedMoneyText").Text, TextFormatter::ToCurrency(Gold() - before));
}

TEST_F(WelcomeBackTest, AQuickSecondAbsenceBeforeTheGreetingJoinsTheFirst) {
    ComeBackAfter(8.0f * 3600.0f);
    // Away again for a moment during the loading wait.
    world().SetApplicationFocus(false);
    clock->Advance(30.0f);
    world().SetApplicationFocus(true);
    const double earned = Gold() - goldInSave;
    SkipLoading();
    ASSERT_TRUE(Shown("ExtraCashPanel"));
    EXPECT_EQ(Widget<Label>("OfflineTimeText").Text, "8 h 00 min");
    EXPECT_EQ(Widget<Label>("CollectedMoneyText").Text, TextFormatter::ToCurrency(earned));
    ASSERT_TRUE(Input::TapButton(world(), "ExtraCashCollectButton"));

    // Once shown, the next short absence stands alone and is too short to greet.
    world().SetApplicationFocus(false);
    clock->Advance(30.0f);
    world().SetApplicationFocus(true);
    RunFrames(3, 0.2f);
    EXPECT_FALSE(Shown("ExtraCashPanel"));
}

// Away again while the greeting is up, for a minute and a half or for an instant (a browser tab
// hidden and shown in the same moment): the screen keeps the eight hours and adds the new time.
TEST_F(WelcomeBackTest, AnAbsenceWhileTheGreetingIsUpAddsToIt) {
    for (const float again : {90.0f, 0.25f}) {
        SCOPED_TRACE(again);
        world().SetApplicationFocus(false);
        goldInSave = Gold();
        ComeBackAfter(8.0f * 3600.0f);
        SkipLoading();
        ASSERT_TRUE(Shown("ExtraCashPanel"));
        world().SetApplicationFocus(false);
        clock->Advance(again);
        world().SetApplicationFocus(true);
        RunFrames(2, 0.2f);
        ASSERT_TRUE(Shown("ExtraCashPanel"));
        const TimeAwayEarnings& shown = Manager<GeneratorsManager>().GetTimeAwayEarnings();
        EXPECT_GE(shown.SecondsAway, 8.0f * 3600.0f + again - 1.0f);
        EXPECT_EQ(Widget<Label>("OfflineTimeText").Text, UIExtraCashPanel::AwayText(shown.SecondsAway));
        EXPECT_EQ(Widget<Label>("OfflineTimeText").Text, again > 60.0f ? "8 h 01 min" : "8 h 00 min");
        EXPECT_EQ(Widget<Label>("CollectedMoneyText").Text, TextFormatter::ToCurrency(shown.GoldEarned));
        EXPECT_GT(shown.GoldEarned, 0.9 * (Gold() - goldInSave)) << "the gold of all the time away";
        ASSERT_TRUE(Input::TapButton(world(), "ExtraCashCollectButton"));
    }
}

// The video sends the app to the background for 40 s, as an advert does on a phone; its report
// arrives after that return and doubles what the screen shows by then.
TEST_F(WelcomeBackTest, TheVideoDoublesWhatTheScreenShowsAfterTheAdvertSentTheAppAway) {
    ComeBackAfter(8.0f * 3600.0f);
    SkipLoading();
    ASSERT_TRUE(Shown("ExtraCashPanel"));
    ASSERT_TRUE(Input::TapButton(world(), "ExtraCashVideoButton"));
    world().SetApplicationFocus(false);
    clock->Advance(40.0f);
    world().SetApplicationFocus(true);
    const double shownGold = Manager<GeneratorsManager>().GetTimeAwayEarnings().GoldEarned;
    const double before = Gold();
    RunFrames(2, 0.2f);
    EXPECT_NEAR(Gold() - before, shownGold, shownGold * 1e-9) << "the report was paid";
    EXPECT_TRUE(Shown("ExtraCashDoubledText"));
    EXPECT_EQ(Widget<Label>("CollectedMoneyText").Text, TextFormatter::ToCurrency(shownGold));
}

TEST_F(WelcomeBackTest, AwayTextsReadAsHoursMinutesOrSeconds) {
    EXPECT_EQ(UIExtraCashPanel::AwayText(8.0f * 3600.0f + 5.0f * 60.0f + 9.0f), "8 h 05 min");
    EXPECT_EQ(UIExtraCashPanel::AwayText(12.0f * 60.0f + 30.0f), "12 min");
    EXPECT_EQ(UIExtraCashPanel::AwayText(45.0f), "45 s");
}

} // namespace
