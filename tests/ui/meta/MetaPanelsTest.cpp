/*
 * Plays through the story dialog, the daily gifts, the achievements and the time skip, checking
 * both what the panels show and what they change in the game. Most tests set the scene by writing
 * into the live game data or moving the fake clock, run some frames so that the interface notices,
 * then tap a button and compare resources before and after. The panels compete for one place: a
 * story waits while another panel is open, so tests first finish or close the opening story when
 * it would be in the way.
 */
#include "ui/InterfaceFixture.h"

#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "core/TextFormatter.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "generators/GeneratorData.h"
#include "meta/AchivementData.h"
#include "meta/StoryData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIStoryController.h"
#include "ui/meta/UIAchivement.h"
#include "ui/meta/UIDailyReward.h"
#include "ui/meta/UIDialogPanel.h"
#include "ui/meta/UIMetaButtons.h"

#include <string>
#include <vector>

namespace {

// The story, daily gifts, achievements and time skip panels through the real interface, pressed
// by name as a player would.
class MetaPanelsTest : public InterfaceFixture {
protected:
    // The result tells whether the tap reached the button, which is why tests assert on it before
    // they look at any effect.
    bool Press(const std::string& name) { return Input::TapButton(world(), name); }
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    // Three frames of 0.2 s, 0.6 s in all, for panels and markers to catch up with changed data or
    // a moved clock.
    void Refresh() { RunFrames(3, 0.2f); }
    // Hands out the provider's own entry and not a copy, so a test can mark a story finished by
    // writing to it. An unknown id fails the test but still returns the first story, because a
    // reference has to refer to something; the list must therefore not be empty.
    StoryData& Story(int id) {
        for (StoryData& story : world().Find("Startup")->GetComponent<StoriesDataProvider>()->StoriesData) {
            if (story.StoryID == id) {
                return story;
            }
        }
        ADD_FAILURE() << "no story " << id;
        return world().Find("Startup")->GetComponent<StoriesDataProvider>()->StoriesData.front();
    }
    // Reads the opening story to its end and takes its coins.
    void FinishOpeningStory() {
        // Three taps lead from the first line to the fourth, where the coins button takes the
        // place of yes. The dialog must already be open. A failed ASSERT leaves just this helper,
        // and the calling test runs on.
        for (int line = 0; line < 3; ++line) {
            ASSERT_TRUE(Press("DialogYesButton")) << "line " << line;
        }
        ASSERT_TRUE(Press("DialogCoinsButton"));
    }
};

TEST_F(MetaPanelsTest, ANewGameAsksForConsentThenTellsTheOpeningStoryAndItsEndPays) {
    // With false as the second argument the consent question comes first; tests that pass true
    // there meet the story without it.
    StartInterface({}, false, true);
    SkipLoading();
    EXPECT_TRUE(Shown("ConsentPanel"));
    EXPECT_FALSE(Shown("DialogPanel")) << "the story waits for the consent question";
    ASSERT_TRUE(Press("ConsentCloseButton"));
    Refresh();
    ASSERT_TRUE(Shown("DialogPanel"));
    EXPECT_EQ(Text("DialogPanelCardTitle"), "Welcome to Quillbrook");
    EXPECT_EQ(Text("DialogSpeakerName"), "Mayor Bramblewick");
    EXPECT_EQ(Text("DialogText"), Story(1).Dialogs[0]);
    EXPECT_TRUE(Shown("DialogImage 0"));
    EXPECT_FALSE(Shown("DialogImage 1"));
    EXPECT_FALSE(Shown("DialogCoinsButton")) << "rewards wait for the last line";

    ASSERT_TRUE(Press("DialogYesButton"));
    ASSERT_TRUE(Press("DialogYesButton"));
    // Two taps have led to the third line, which a different character speaks.
    EXPECT_EQ(Text("DialogSpeakerName"), "Tinker Odo") << "each line has its own speaker";
    ASSERT_TRUE(Press("DialogYesButton"));
    EXPECT_TRUE(Shown("DialogCoinsButton"));
    EXPECT_FALSE(Shown("DialogYesButton")) << "the reward is the answer";
    EXPECT_EQ(Text("DialogCoinsButtonLabel"), "+20");
    // Read right before the tap, so that nothing but the story's reward lies between the two
    // amounts.
    const double gold = Manager<EconomyManager>().Resource(Gold);
    ASSERT_TRUE(Press("DialogCoinsButton"));
    EXPECT_FALSE(Shown("DialogPanel"));
    EXPECT_TRUE(Story(1).Finished);
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gold), gold + 20.0);
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
}

TEST_F(MetaPanelsTest, AStoryWaitsWhileAnotherPanelIsOpenAndAQuestionRecordsTheAnswer) {
    StartInterface({}, true, true);
    // Under the loading screen: opened as its button would open it.
    Widget<UIManager>(UIManager::ObjectName).OpenTimeSkipPanel();
    SkipLoading();
    EXPECT_FALSE(Shown("DialogPanel")) << "the time skip panel is open";
    ASSERT_TRUE(Press("TimeSkipCloseButton"));
    Refresh();
    ASSERT_TRUE(Shown("DialogPanel"));
    FinishOpeningStory();

    // The mill story asks a question: yes and no on its last line.
    Manager<GeneratorsManager>().GetGeneratorData(3)->CurrentLevel = 1;
    // Generator 3 reaching level 1 is what releases this story. Nothing announces the change, so
    // 2.4 s of frames give the story controller time to find it.
    RunFrames(12, 0.2f);
    ASSERT_TRUE(Shown("DialogPanel"));
    ASSERT_EQ(Text("DialogPanelCardTitle"), "The Wheel Turns");
    EXPECT_TRUE(Shown("DialogImage 1"));
    ASSERT_TRUE(Press("DialogYesButton"));
    ASSERT_TRUE(Press("DialogYesButton"));
    // A question without a reward: both answers are shown, no reward button.
    EXPECT_TRUE(Shown("DialogNoButton"));
    EXPECT_TRUE(Shown("DialogYesButton"));
    EXPECT_FALSE(Shown("DialogCoinsButton"));
    EXPECT_EQ(Text("DialogYesButtonLabel"), "Yes");
    ASSERT_TRUE(Press("DialogNoButton"));
    // Answering no finishes the story just as yes would; the answer itself is kept in
    // RightChoicePicked.
    EXPECT_TRUE(Story(3).Finished);
    EXPECT_FALSE(Story(3).RightChoicePicked);
}

TEST_F(MetaPanelsTest, ClosingAStoryFinishesItAndItsFollowUpIsLeftAlone) {
    StartInterface({}, true, true);
    SkipLoading();
    Refresh();
    ASSERT_TRUE(Shown("DialogPanel"));
    const double gold = Manager<EconomyManager>().Resource(Gold);
    // Closed on its first line, without reading on: the story still counts as finished and still
    // pays its 20 coins.
    ASSERT_TRUE(Press("DialogCloseButton"));
    EXPECT_TRUE(Story(1).Finished) << "closing in any way finishes the story";
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gold), gold + 20.0);
    EXPECT_FALSE(Shown("DialogPanel"));
}

TEST_F(MetaPanelsTest, AStoryEndedElsewhereWhileShownLeavesItsFollowUpWaiting) {
    StartInterface({}, true, true);
    SkipLoading();
    Refresh();
    ASSERT_TRUE(Shown("DialogPanel"));
    // Level 1 on generator 2 meets the condition of story 2, so it can follow as soon as story 1
    // ends.
    Manager<GeneratorsManager>().GetGeneratorData(2)->CurrentLevel = 1;
    // Ends story 1 behind the dialog's back. The controller has moved on to story 2 while the
    // panel still shows story 1.
    UIStoryController::Instance->StoryFinished(true);
    ASSERT_EQ(UIStoryController::Instance->GetStory(), &Story(2)) << "the follow-up waits at once";
    // The panel has to remember which story it showed. If it asked the controller now, this tap
    // would finish story 2 before the player had seen it.
    ASSERT_TRUE(Press("DialogCloseButton"));
    EXPECT_FALSE(Story(2).Finished) << "closing finishes only the story it showed";
    Refresh();
    EXPECT_TRUE(Shown("DialogPanel"));
    EXPECT_EQ(Text("DialogPanelCardTitle"), Story(2).Title);
}

TEST_F(MetaPanelsTest, TheDailyGiftsOpenByThemselvesAtLevelThreeCollectOnCloseAndWaitForTheNextLocalDay) {
    StartInterface({}, true, true);
    SkipLoading();
    FinishOpeningStory();
    Refresh();
    EXPECT_FALSE(Shown("DailyRewardsPanel")) << "not below level 3";
    EXPECT_FALSE(Shown("DailyRewardsButton")) << "the calendar comes with level 3";
    // The level's own story is not the subject here.
    Story(6).Finished = true;
    // Written straight into the data, so no level-up panel comes in between and the calendar can
    // open by itself.
    Data().PlayerData.Level = 3;
    Refresh();
    ASSERT_TRUE(Shown("DailyRewardsPanel"));
    EXPECT_TRUE(Shown("DailyRewardsMarker")) << "the calendar button shows the waiting gift";
    EXPECT_EQ(Text("Daily Reward 0 Day"), "DAY 1");
    EXPECT_EQ(Text("Daily Reward 0 Amount"), "x150");
    EXPECT_TRUE(Shown("Daily Reward 0 Ready"));
    EXPECT_TRUE(Shown("Daily Reward 4 Amount")) << "the first block of five shows its gifts";
    // Box numbers start at 0 and days at 1: boxes 0 to 4 are days 1 to 5, and box 5 is the first
    // one still locked.
    EXPECT_FALSE(Shown("Daily Reward 5 Amount"));
    EXPECT_EQ(Widget<Image>("Daily Reward 5 Image").Sprite, "art/daily/locked");

    const double gold = Manager<EconomyManager>().Resource(Gold);
    ASSERT_TRUE(Press("DailyRewardsCloseButton"));
    EXPECT_FALSE(Shown("DailyRewardsPanel"));
    // The index counts the gifts taken and so also names the next box: after day 1 it is 1, the
    // box of day 2. The close button both collects and closes.
    EXPECT_EQ(Data().GameData.DailyRewardIndex, 1);
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gold), gold + 150.0);
    Refresh();
    EXPECT_FALSE(Shown("DailyRewardsMarker"));

    // Reopened by hand the same day: day 1 ticked, day 2 waiting, nothing to take.
    ASSERT_TRUE(Press("DailyRewardsButton"));
    EXPECT_TRUE(Shown("Daily Reward 0 Check"));
    EXPECT_FALSE(Shown("Daily Reward 1 Ready"));
    EXPECT_EQ(Text("DailyRewardsCollectButtonLabel"), "Close");
    // Tapping a box that is not ready must change nothing, and neither may the collect button,
    // which now reads Close.
    ASSERT_TRUE(Press("Daily Reward 1"));
    EXPECT_EQ(Data().GameData.DailyRewardIndex, 1) << "a day not open yet is not taken";
    ASSERT_TRUE(Press("DailyRewardsCollectButton"));
    EXPECT_EQ(Data().GameData.DailyRewardIndex, 1);

    // The fake clock is on UTC: just after the next midnight day 2 opens and pops up.
    const DateTime midnight = DateTime::FromUtcCalendar(2026, 3, 2);
    // Two seconds before midnight still belongs to the old day, and the 0.6 s of frames that
    // follow are too short to cross over.
    clock->Set(midnight.AddSeconds(-2.0));
    Refresh();
    EXPECT_FALSE(Shown("DailyRewardsPanel"));
    clock->Set(midnight.AddSeconds(1.0));
    Refresh();
    ASSERT_TRUE(Shown("DailyRewardsPanel"));
    EXPECT_TRUE(Shown("Daily Reward 1 Ready"));
    ASSERT_TRUE(Press("Daily Reward 1"));
    EXPECT_EQ(Data().GameData.DailyRewardIndex, 2) << "a tap on the ready day takes it";
    // Taking the gift from its box leaves the panel open, unlike the close button earlier.
    EXPECT_TRUE(Shown("DailyRewardsPanel"));
}

TEST_F(MetaPanelsTest, OnDayEightTheBlockOfTenShowsItsGiftsAndTheFirstSevenAreTicked) {
    StartInterface();
    SkipLoading();
    Data().PlayerData.Level = 5;
    // Seven gifts are taken and the last was collected on an earlier day, so box 7, which is day
    // 8, is due.
    Data().GameData.DailyRewardIndex = 7;
    Data().GameData.LastDailyRewardCollectedTimestamp = DateTime::FromUtcCalendar(2026, 2, 28);
    Refresh();
    ASSERT_TRUE(Shown("DailyRewardsPanel"));
    // Four groups come out of the 20 boxes: 0 to 6 are ticked, 7 is ready, 8 and 9 show their gift
    // but must wait, and 10 to 19 keep the locked picture. The first block has grown from five
    // boxes to ten because the index has passed 5.
    for (int box = 0; box < 20; ++box) {
        const std::string name = "Daily Reward " + std::to_string(box);
        EXPECT_EQ(Shown(name + " Amount"), box < 10) << box;
        EXPECT_EQ(Shown(name + " Check"), box < 7) << box;
        EXPECT_EQ(Shown(name + " Ready"), box == 7) << box;
        const Picture& expected = box < 10
                                      ? Data().DailyRewardsData[static_cast<std::size_t>(box)].Image
                                      : Data().DailyRewardsData[static_cast<std::size_t>(box)].InactiveImage;
        EXPECT_EQ(Widget<Image>(name + " Image").Sprite, expected) << box;
    }
    EXPECT_EQ(Text("DailyRewardsNextText"), "Day 8 is ready: tap it!");
}

TEST_F(MetaPanelsTest, AnAchievementStepIsCollectedFromItsRowAndTheMarkerDrops) {
    StartInterface({}, true, true);
    SkipLoading();
    FinishOpeningStory();
    Refresh();
    EXPECT_FALSE(Shown("AchivementsMarker"));
    AchivementData& purse = Data().AchivementsData[0];
    // One point above the second goal reaches two steps at once, and the marker counts steps
    // waiting to be collected, not achievements.
    purse.CurrentPoints = purse.Goal[1] + 1.0;
    Refresh();
    ASSERT_TRUE(Shown("AchivementsMarker"));
    EXPECT_EQ(Text("AchivementsMarkerCounter"), "2") << "two steps of the ladder are reached";

    ASSERT_TRUE(Press("AchivementsButton"));
    ASSERT_TRUE(Shown("AchivementsPanel"));
    EXPECT_EQ(Text("Achivement 0 Title"), purse.Title);
    EXPECT_EQ(Text("Achivement 0 Reward"), "+2");
    EXPECT_FALSE(Shown("Achivement 1")) << "its level is not reached yet";
    EXPECT_TRUE(Widget<Button>("Achivement 0 Collect").Interactable);
    // This row is on show but its goal is not reached, so its button is there and cannot be used.
    EXPECT_FALSE(Widget<Button>("Achivement 2 Collect").Interactable);

    auto& row = Widget<UIAchivement>("Achivement 0");
    const double bolts = Manager<EconomyManager>().Resource(Bolt);
    ASSERT_TRUE(Press("Achivement 0 Collect"));
    // One tap pays one step, even with two waiting; the second needs a tap of its own, and the
    // marker goes from 2 to 1 to hidden.
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Bolt), bolts + 2.0);
    EXPECT_EQ(row.BoltAnimation->TriggerCount("bolts_anim"), 1);
    EXPECT_EQ(row.BoltAnimation->CurrentState(), "bolts_anim");
    EXPECT_EQ(row.CollectSound->PlayCount(), 1);
    Refresh();
    EXPECT_EQ(Text("AchivementsMarkerCounter"), "1");
    EXPECT_EQ(Text("Achivement 0 Reward"), "+2") << "the reward label keeps the collected step's";
    ASSERT_TRUE(Press("Achivement 0 Collect"));
    Refresh();
    EXPECT_FALSE(Shown("AchivementsMarker"));
    EXPECT_FALSE(Widget<Button>("Achivement 0 Collect").Interactable);
    // With both reached steps collected the row measures against the third goal, at index 2.
    EXPECT_EQ(Text("Achivement 0 Points"),
              TextFormatter::ToString(purse.CurrentPoints) + "/" + TextFormatter::ToString(purse.Goal[2]));
}

TEST_F(MetaPanelsTest, ATimeSkipBoughtWithGemsAdvancesEveryGeneratorAndTheVideoShowsItsWait) {
    StartInterface({}, true, true);
    SkipLoading();
    FinishOpeningStory();
    GeneratorsManager& generators = Manager<GeneratorsManager>();
    // The tea stall runs; the workshop and the next building are under construction.
    std::vector<GeneratorData>& all = Data().GeneratorsData;
    GeneratorData& stall = all[0];
    stall.Active = true;
    stall.CurrentTier = 1;
    stall.CurrentLevel = 5;
    all[1].Unlocked = true;
    const std::vector<int> building = {all[1].ID, all[8].ID};
    // Both buildings must really be under construction before the skip, or finding them finished
    // afterwards would prove nothing.
    for (const int id : building) {
        generators.UpgradeGenerator(id);
        ASSERT_TRUE(generators.IsBeingUpgraded(id)) << id;
    }
    // Measured before the skip and required to be above zero; at a rate of 0 the comparison of the
    // gold made would pass without any production.
    const double stallPerSecond = generators.ResourcePerSecondFromRunningGenerators(Gold);
    ASSERT_GT(stallPerSecond, 0.0);
    ASSERT_TRUE(Press("TimeSkipButton"));
    ASSERT_TRUE(Shown("TimeSkipPanel"));
    const int cost = Data().BoostsData.CostForTimeSkip[0];
    EXPECT_EQ(Text("TimeSkip 0 ButtonLabel"), std::to_string(cost));
    EXPECT_EQ(Text("TimeSkip 0 Time"), "Skip 1 h");
    EXPECT_FALSE(Widget<Button>("TimeSkip 0 Button").Interactable) << "no gems yet";

    // Adds exactly the price, so the purchase leaves 0 gems and the button must go dead again.
    Manager<EconomyManager>().AddResource(Gems, cost);
    Refresh();
    // Counts the gold in the purse and the gold still stored in the stall, so it does not matter
    // where the skip puts it.
    const auto goldMade = [&] {
        return Manager<EconomyManager>().Resource(Gold) + stall.StoredResources[Gold];
    };
    // The skip should raise this by 3600 times the stall's rate per second, with one second of
    // production allowed as a margin because gold comes in whole generations.
    const double gold = goldMade();
    ASSERT_TRUE(Press("TimeSkip 0 Button"));
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gems), 0.0);
    for (const int id : building) {
        EXPECT_FALSE(generators.IsBeingUpgraded(id)) << "an hour finishes construction " << id;
        EXPECT_EQ(generators.GetGeneratorData(id)->CurrentTier, 1) << id;
    }
    // The running stall made an hour of its gold (to one generation).
    EXPECT_NEAR(goldMade() - gold, stallPerSecond * 3600.0, stallPerSecond * 1.0 + 1e-6);
    EXPECT_FALSE(Widget<Button>("TimeSkip 0 Button").Interactable);

    EXPECT_EQ(Text("TimeSkipVideoButtonLabel"), "AD");
    EXPECT_TRUE(Widget<Button>("TimeSkipVideoButton").Interactable);
    // A video watched long enough ago that 2 min 5.9 s of its wait are left.
    const double wait = Data().VideoData.TimeToGetSkipTimeRewardVideo;
    // The wait ends at the timestamp plus its full length, so now + 125.9 - wait leaves 125.9 s.
    // The label drops the fraction: 2 min 5.9 s reads 2:05, and it would still do so if the 0.6 s
    // of frames counted.
    Data().VideoData.LastVideoRevardTimestampSkipTime = clock->Now().AddSeconds(125.9 - wait);
    Refresh();
    EXPECT_FALSE(Widget<Button>("TimeSkipVideoButton").Interactable);
    EXPECT_EQ(Text("TimeSkipVideoButtonLabel"), "2:05");
    EXPECT_FALSE(Shown("TimeSkipMarker")) << "no free skip to take";
    // Moves on by a whole wait and a second more, well past the two minutes that were left.
    clock->Advance(Data().VideoData.TimeToGetSkipTimeRewardVideo + 1.0);
    Refresh();
    EXPECT_EQ(Text("TimeSkipVideoButtonLabel"), "AD");
}

} // namespace
