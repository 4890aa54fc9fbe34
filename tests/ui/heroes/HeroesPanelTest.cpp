/*
 * Plays the heroes side through its widgets: forming a team, recruiting by ticket, training by
 * bolt, sending a team on the adventure ladder and claiming the outcome. Tests tap objects by
 * name, let the fake clock run so that drawer and refresh catch up, then compare labels and
 * visibility with the live data behind UIHeroesController. A finished adventure is resolved by a
 * refresh while the panel is open, and its cards are paid by the claim. Parameterised tests run
 * the won and the lost outcome through the same steps, and two of them also restart the game
 * between outcome and claim.
 */
#include "ui/InterfaceFixture.h"

#include "core/HeroesDataProvider.h"
#include "core/TextFormatter.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroTeamData.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIManager.h"
#include "ui/heroes/SpinMachine.h"
#include "ui/heroes/UIHeroAdventure.h"
#include "ui/heroes/UIHeroBox.h"
#include "ui/heroes/UIHeroRewards.h"
#include "ui/heroes/UIHeroTeam.h"
#include "ui/heroes/UIHeroTeamSlot.h"
#include "ui/heroes/UIHeroesList.h"
#include "ui/heroes/UIHeroesPanel.h"
#include "ui/heroes/UILevelStepper.h"
#include "ui/heroes/UIRewardCard.h"
#include "ui/menus/UIBottomPanel.h"

#include <array>
#include <string>
#include <vector>

namespace {

// The heroes side played through the window's widgets: the bar's Heroes button, the panel's
// buttons and the boxes tapped where they are drawn, on the fake clock.
class HeroesPanelTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    // The accessors look their object up on each call instead of keeping it, so they stay right
    // after a test has replaced the session.
    UIHeroesController& Heroes() { return *UIHeroesController::Instance; }
    HeroesDataProvider& HeroesData() { return *world().Find("Startup")->GetComponent<HeroesDataProvider>(); }
    UIHeroesPanel& Panel() { return Widget<UIHeroesPanel>("HeroesPanel"); }
    UIHeroTeam& Team() { return Widget<UIHeroTeam>("HeroTeamPanel"); }
    // Hands out the stored balance itself, so tests can set it as well as read it.
    double& Balance(Resources resource) { return Data().EconomyData.Resources[resource]; }
    // The drawer takes a quarter of a second to rise; a refresh comes every quarter.
    void Settle() { RunFrames(3, 0.2f); }
    void OpenHeroes() {
        ASSERT_TRUE(Input::TapButton(world(), "HeroesButton"));
        Settle();
    }
    // Settles after the tap, 0.6 s in all. A test that must see the state right after a tap, such
    // as a reel just set spinning, calls Input::TapButton itself.
    void Tap(const std::string& name) {
        EXPECT_TRUE(Input::TapButton(world(), name)) << name;
        Settle();
    }
    // The navigation buttons shown, by index.
    std::vector<int> ButtonsShown() {
        std::vector<int> shown;
        for (int i = 0; i < UIHeroesPanel::ButtonCount; ++i) {
            if (Panel().PanelButtons[static_cast<std::size_t>(i)]->gameObject().ActiveInHierarchy()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    UIHeroBox& Box(const std::string& name) { return Widget<UIHeroBox>(name); }
    // The live list of team 0: the index is the place on the formation, the value a hero's ID, and
    // -1 an empty place.
    std::vector<int>& Positions() { return Heroes().GetTeamData(0)->AssignedHeroes; }
    std::string Slot(int position) { return "TeamSlot" + std::to_string(position); }
    std::string ListBox(int hero) { return "TeamListBox" + std::to_string(hero); }
    // Sends the team on the first rung at that difficulty and lets it come back in view.
    void SendAndComplete(int difficulty) {
        // Set before the send, so that the outcome is decided by this figure: the cases below use
        // 0 for a win and 1000 for a loss.
        Heroes().GetAdventureData(1)->AdventureDifficulty = difficulty;
        OpenHeroes();
        Tap("SendTeamButton");
        // Moves the adventure's own time to its end instead of running the clock that long; the
        // refresh during Settle then resolves it, since the panel is open.
        Heroes().CurrentAdventure()->CurrentAdventureTime =
            Heroes().CurrentAdventure()->AdventureCompletionTime;
        Settle();
    }
};

TEST_F(HeroesPanelTest, OpensOnTeamSetupOrOnTheRunningAdventureFromTheBarAndTheSideButton) {
    OpenHeroes();
    EXPECT_TRUE(Shown("HeroesPanel"));
    EXPECT_TRUE(Shown("HeroTeamPanel"));
    EXPECT_EQ(ButtonsShown(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(UIObject::ActivePanel, &Panel());
    Tap("HeroesCloseButton");
    // -1 stands for no open menu.
    EXPECT_EQ(Widget<UIBottomPanel>("BottomPanel").currentlyOpenMenu, -1);
    EXPECT_EQ(UIObject::ActivePanel, nullptr);

    // Started through the controller while the panel is closed, so the next opening finds an
    // adventure already running and must skip team setup.
    Heroes().StartNextAdventure(0);
    // From the main screen's round button the drawer rises with the panel in it.
    Tap("HeroesSideButtonFace");
    EXPECT_EQ(Widget<UIBottomPanel>("BottomPanel").currentlyOpenMenu, UIHeroesPanel::HeroesMenu);
    EXPECT_TRUE(Shown("AdventurePanel"));
    EXPECT_FALSE(Shown("HeroTeamPanel"));
    EXPECT_EQ(ButtonsShown(), (std::vector<int>{0}));
}

TEST_F(HeroesPanelTest, TheSideButtonShowsTheTimeLeftOnlyWhileAnAdventureRuns) {
    Settle();
    EXPECT_FALSE(Shown("HeroesTimer"));
    EXPECT_TRUE(Shown("HeroesSideButtonMarker")) << "two tickets wait for heroes";
    // Without tickets the marker has no reason left but a returned team, so its absence while the
    // adventure runs means something.
    Balance(Ticket) = 0;
    Heroes().StartNextAdventure(0);
    AdventureData& adventure = *Heroes().CurrentAdventure();
    adventure.AdventureCompletionTime = 2400;
    adventure.CurrentAdventureTime = 1200;
    RunFrames(1, 0.25f);
    ASSERT_TRUE(Shown("HeroesTimer"));
    // Worked out after the frame, because that frame may already have moved the adventure's time
    // on from 1200.
    const int left = adventure.AdventureCompletionTime - adventure.CurrentAdventureTime;
    EXPECT_EQ(Text("HeroesTimer"), TextFormatter::TicksToMinutes(left, true));
    EXPECT_FALSE(Shown("HeroesSideButtonMarker"));
    // Nothing has opened the panel, so the marker has to come from the finished time alone.
    adventure.CurrentAdventureTime = adventure.AdventureCompletionTime;
    RunFrames(2, 0.25f);
    EXPECT_TRUE(Shown("HeroesSideButtonMarker")) << "the team is back";
}

// A ticket spins the reel; it stops on the hero the rules drew, with the next locked hero on the
// boxes before it, and the new hero has a box in both lists at once.
TEST_F(HeroesPanelTest, ATicketSpinsTheReelOntoTheHeroDrawnAndTheListsGainTheirBox) {
    OpenHeroes();
    Tap("HeroesRecruitButton");
    EXPECT_TRUE(Shown("HeroUnlockPanel"));
    EXPECT_EQ(ButtonsShown(), (std::vector<int>{5}));
    ASSERT_EQ(Balance(Ticket), 2);
    const auto& sound = Widget<AudioSource>("SpinMachine");
    const int plays = sound.PlayCount();
    // Tapped without settling: the checks that follow look at the reel while it is still spinning.
    ASSERT_TRUE(Input::TapButton(world(), "UnlockHeroButton"));

    // Read after the tap, when the drawn hero has already left the list. Its front is therefore
    // the next locked hero, the one the leading boxes show. The list is a copy, so it keeps this
    // size for the comparison after the second ticket.
    const std::vector<HeroData*> locked = Heroes().GetHeroesForUnlockingData();
    const HeroData* won = nullptr;
    for (const HeroData& hero : Heroes().GetHeroesData()) {
        // Keeps the last unlocked hero of the roster. That is the one just drawn as long as the
        // game started with none unlocked.
        won = hero.Unlocked ? &hero : won;
    }
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(Balance(Ticket), 1);
    auto& machine = Widget<SpinMachine>("SpinMachine");
    // The addresses are compared, so the box has to show the roster's own entry and not merely a
    // hero that looks the same.
    EXPECT_EQ(&machine.Boxes.back()->Data(), won);
    for (int i = 0; i < SpinMachine::BoxCount - 1; ++i) {
        EXPECT_EQ(&machine.Boxes[static_cast<std::size_t>(i)]->Data(), locked.front()) << i;
    }
    EXPECT_EQ(sound.PlayCount(), plays + 1);
    EXPECT_FALSE(Widget<Button>("UnlockHeroButton").Interactable) << "not while the reel spins";

    // Three seconds, enough for the reel to come to rest; only then are the result text and the
    // button checked.
    RunFrames(15, 0.2f);
    EXPECT_FLOAT_EQ(machine.SpinningAnimation->Pose().OffsetX, SpinMachine::StopOffset());
    EXPECT_EQ(&Box("UnlockedHero").Data(), won);
    EXPECT_NE(Text("HeroUnlockResult").find(won->Name), std::string::npos);
    EXPECT_TRUE(Widget<Button>("UnlockHeroButton").Interactable);
    // Both lists gain the box without the panel being closed and opened again.
    EXPECT_NE(world().Find(ListBox(won->ID)), nullptr);
    EXPECT_NE(world().Find("UpgradeListBox" + std::to_string(won->ID)), nullptr);

    // Spends the second and last ticket, after which the button must refuse for want of a ticket
    // although heroes are still locked.
    ASSERT_TRUE(Input::TapButton(world(), "UnlockHeroButton"));
    RunFrames(15, 0.2f);
    EXPECT_EQ(Balance(Ticket), 0);
    EXPECT_FALSE(Widget<Button>("UnlockHeroButton").Interactable);
    EXPECT_EQ(Text("UnlockHeroButtonLabel"), "NEEDS 1 TICKET");
    EXPECT_FALSE(Input::TapButton(world(), "UnlockHeroButton"));
    EXPECT_EQ(Heroes().GetHeroesForUnlockingData().size(), locked.size() - 1);
}

// Leaving the recruit view while the reel spins (BACK, or the bar's Heroes button that takes the
// drawer down) neither locks the view nor loses the hero: the next visit shows the hero won,
// stopped.
TEST_F(HeroesPanelTest, LeavingWhileTheReelSpinsShowsTheHeroWonOnTheNextVisit) {
    // BACK leaves the panel open on team setup, while the bar's button lowers the whole drawer.
    // Both rounds run in one game, so each has to end with the panel closed, as it began.
    for (const char* leave : {"HeroesBackFromRecruitButton", "HeroesButton"}) {
        SCOPED_TRACE(leave);
        // Refilled each round: one ticket goes into the spin, and the other must still be there to
        // light the button at the end.
        Balance(Ticket) = 2;
        OpenHeroes();
        Tap("HeroesRecruitButton");
        ASSERT_TRUE(Input::TapButton(world(), "UnlockHeroButton"));
        // A box may show the mystery card instead of a hero, so ShowsHero is asked before Data is
        // read.
        const HeroData* won = Widget<SpinMachine>("SpinMachine").Boxes.back()->ShowsHero()
                                  ? &Widget<SpinMachine>("SpinMachine").Boxes.back()->Data()
                                  : nullptr;
        ASSERT_NE(won, nullptr);
        RunFrames(2, 0.2f);
        Tap(leave);
        // Four more seconds, longer than the three the reel is given elsewhere, so the spin's time
        // runs out while its view is away.
        RunFrames(20, 0.2f);

        // Tapping the Heroes button on an open panel would lower it, so it is opened only when the
        // way out has closed it.
        if (!Shown("HeroesPanel")) {
            OpenHeroes();
        }
        Tap("HeroesRecruitButton");
        // The hero was given at the tap, not when the reel stopped, so leaving must not change who
        // is shown.
        EXPECT_EQ(&Box("UnlockedHero").Data(), won);
        EXPECT_NE(Text("HeroUnlockResult").find(won->Name + " joins your heroes!"), std::string::npos);
        EXPECT_FLOAT_EQ(Widget<SpinMachine>("SpinMachine").SpinningAnimation->Pose().OffsetX,
                        SpinMachine::StopOffset());
        EXPECT_TRUE(Widget<Button>("UnlockHeroButton").Interactable) << "the second ticket can be spent";
        EXPECT_EQ(Text("UnlockHeroButtonLabel"), "RECRUIT FOR 1 TICKET");
        Tap("HeroesBackFromRecruitButton");
        Tap("HeroesCloseButton");
    }
}

// With one hero left to win, the draw can only give that one, and no locked hero remains to fill
// the leading boxes.
TEST_F(HeroesPanelTest, TheLastLockedHeroStillStopsTheReelAndThenEveryHeroIsFound) {
    const std::vector<HeroData>& roster = Heroes().GetHeroesData();
    // Stops one short of the end. Adding to i instead of taking one from size keeps the unsigned
    // comparison right even for an empty roster.
    for (std::size_t i = 0; i + 1 < roster.size(); ++i) {
        // Unlocking through the controller costs no ticket, so both are still there for the spin.
        Heroes().UnlockHero(roster[i].ID);
    }
    OpenHeroes();
    Tap("HeroesRecruitButton");
    ASSERT_TRUE(Input::TapButton(world(), "UnlockHeroButton"));
    auto& machine = Widget<SpinMachine>("SpinMachine");
    EXPECT_EQ(&machine.Boxes.back()->Data(), &roster.back());
    EXPECT_FALSE(machine.Boxes.front()->ShowsHero()) << "the leading boxes show the mystery card";
    RunFrames(15, 0.2f);
    EXPECT_FLOAT_EQ(machine.SpinningAnimation->Pose().OffsetX, SpinMachine::StopOffset());
    EXPECT_EQ(&Box("UnlockedHero").Data(), &roster.back());
    // One ticket is left, so it is the empty list of locked heroes that disables the button, and
    // the label has to say so.
    EXPECT_FALSE(Widget<Button>("UnlockHeroButton").Interactable);
    EXPECT_EQ(Text("UnlockHeroButtonLabel"), "EVERY HERO FOUND");
    EXPECT_EQ(Balance(Ticket), 1) << "the spare ticket stays";
}

// Sir Bramble (0) takes Lantern and Shield places, Marigold (1) Scout and Spark, Old Barnacle
// (2) Lantern and Shield. Team 0: position 0 Lantern, 1 to 4 Shields, 5 to 7 Scouts, 8 to 10 Sparks.
TEST_F(HeroesPanelTest, PlacingRefusingAndSwappingHeroesOnTheFormation) {
    for (int id : {0, 1, 2}) {
        Heroes().UnlockHero(id);
    }
    OpenHeroes();
    const HeroData& bramble = *Heroes().GetHeroData(0);

    // A list hero greys out the places of other types and the other list boxes.
    Tap(ListBox(0));
    // The choice is kept as a pointer to the hero's own data, which is why its address is
    // compared.
    EXPECT_EQ(Team().activeHeroFromList, &bramble);
    EXPECT_TRUE(Box(Slot(1)).active);
    EXPECT_FALSE(Box(Slot(5)).active);
    EXPECT_FALSE(Box(ListBox(1)).active);
    // A Scout place refuses him and says why; nothing changes.
    Tap(Slot(5));
    // The refusal leaves the hero chosen, so the next tap on his box undoes the choice instead of
    // making it.
    EXPECT_EQ(Positions()[5], -1);
    EXPECT_EQ(Text("HeroTeamHint"), "Sir Bramble can't take a Scout place: only Lantern or Shield.");
    // Tapping him again restores everything.
    Tap(ListBox(0));
    EXPECT_EQ(Team().activeHeroFromList, nullptr);
    EXPECT_TRUE(Box(Slot(5)).active);
    EXPECT_TRUE(Box(ListBox(1)).active);

    // Hero, then place: he goes in, leaves the list, and the team level grows on the refresh.
    const int before = Heroes().TeamLevel(0);
    Tap(ListBox(0));
    Tap(Slot(1));
    EXPECT_EQ(Positions()[1], 0);
    EXPECT_FALSE(Shown(ListBox(0)));
    // An empty place counts as 10 in the team level, so a hero changes the sum by his own level
    // less 10: one of level 15 would add 5.
    EXPECT_EQ(Text("TeamLevel"), TextFormatter::ToString(before + bramble.CurrentLevel - 10));
    EXPECT_EQ(Text("CurrentAdventureLevel"), "Level 1");

    // Place, then hero.
    Tap(Slot(0));
    Tap(ListBox(2));
    // The choice works in either order; here the place was tapped before the hero.
    EXPECT_EQ(Positions()[0], 2);
    Tap(ListBox(1));
    Tap(Slot(5));
    EXPECT_EQ(Positions()[5], 1);

    // Two places swap their heroes when each fits the other's place.
    Tap(Slot(1));
    // Hero 0 stood on place 1 and hero 2 on place 0. Both take Lantern and Shield, so each may
    // have the other's place.
    Tap(Slot(0));
    EXPECT_EQ(Positions()[0], 0);
    EXPECT_EQ(Positions()[1], 2);
    // When one does not fit, nothing changes and the first place stays chosen.
    Tap(Slot(5));
    // Place 0 is a Lantern, which Marigold can't take, and place 5 a Scout, which Sir Bramble
    // can't. One misfit is enough to stop the whole swap.
    Tap(Slot(0));
    EXPECT_EQ(Positions()[0], 0);
    EXPECT_EQ(Positions()[5], 1);
    EXPECT_EQ(Team().activeTeamSlot, &Widget<UIHeroTeamSlot>(Slot(5)));
    EXPECT_NE(Text("HeroTeamHint").find("can't take"), std::string::npos);
    // Clears the choice left over from the refused swap; otherwise the next tap on a place would
    // count as its second half.
    Tap(Slot(5));
    EXPECT_EQ(Team().activeTeamSlot, nullptr);
    // With an empty place the hero moves and leaves his place empty.
    Tap(Slot(1));
    // Both are Shield places, so hero 2 fits. An empty place has nobody to send back, so the
    // exchange becomes a move.
    Tap(Slot(3));
    EXPECT_EQ(Positions()[1], -1);
    EXPECT_EQ(Positions()[3], 2);
    EXPECT_FALSE(Box(Slot(1)).ShowsHero());
    // The empty place goes back to showing 10, the same figure it counts for in the team level.
    EXPECT_EQ(Text(Slot(1) + "Level"), "10/10");
}

// The second hero arrives while the panel is open. If that added another tap handler to the
// places, one tap on a place would choose it and drop it again, and activeTeamSlot would be null.
TEST_F(HeroesPanelTest, AHeroUnlockedWhileThePanelExistsGetsABoxAndEachPlaceOneHandler) {
    Heroes().UnlockHero(0);
    OpenHeroes();
    Heroes().UnlockHero(2);
    ASSERT_NE(world().Find(ListBox(2)), nullptr);
    EXPECT_EQ(Team().HeroesList->HeroesBoxes.size(), 2u);
    Tap(Slot(2));
    EXPECT_EQ(Team().activeTeamSlot, &Widget<UIHeroTeamSlot>(Slot(2)));
    Tap(ListBox(2));
    EXPECT_EQ(Positions()[2], 2);
}

TEST_F(HeroesPanelTest, TrainingLevelsTheChosenHeroForABoltUpToTheTop) {
    Heroes().UnlockHero(3);
    HeroData& hero = *Heroes().GetHeroData(3);
    // One level short of the top, so a single tap reaches it; the second bolt shows that the
    // level, not the balance, then disables the button.
    hero.CurrentLevel = hero.MaxLevel - 1;
    Balance(Bolt) = 2;
    OpenHeroes();
    Tap("HeroesTrainingButton");
    EXPECT_EQ(ButtonsShown(), (std::vector<int>{1, 4}));
    // With no hero chosen there is nothing to train, so the button is hidden and not just
    // disabled.
    EXPECT_FALSE(Shown("UpgradeHeroButton"));
    Tap("UpgradeListBox3");
    ASSERT_TRUE(Shown("UpgradeHeroButton"));
    EXPECT_TRUE(Widget<Button>("UpgradeHeroButton").Interactable);
    // The count before the tap is kept, so the test asks for one more trigger whatever ran
    // earlier.
    const int triggers = Widget<Animator>("SelectedHero").TriggerCount("HeroUpgrade");
    Tap("UpgradeHeroButton");
    EXPECT_EQ(hero.CurrentLevel, hero.MaxLevel);
    EXPECT_EQ(Balance(Bolt), 1);
    EXPECT_EQ(Widget<Animator>("SelectedHero").TriggerCount("HeroUpgrade"), triggers + 1);
    EXPECT_EQ(Text("SelectedHeroLevel"),
              TextFormatter::ToString(hero.MaxLevel) + "/" + TextFormatter::ToString(hero.MaxLevel));
    EXPECT_FALSE(Widget<Button>("UpgradeHeroButton").Interactable);
    EXPECT_EQ(Text("UpgradeHeroButtonLabel"), "TOP LEVEL");
    Tap("HeroesBackFromTrainingButton");
    EXPECT_TRUE(Shown("HeroTeamPanel"));
}

// The whole run: send the team, halve the time by video, finish it with gems, see the outcome,
// claim the cards once.
TEST_F(HeroesPanelTest, SendSkipFinishAndClaimTheRewardsOnce) {
    OpenHeroes();
    Tap("SendTeamButton");
    ASSERT_TRUE(Heroes().AdventureRunning());
    EXPECT_TRUE(Shown("AdventurePanel"));
    AdventureData& adventure = *Heroes().CurrentAdventure();
    EXPECT_EQ(Text("LevelNumber0"), "1");
    EXPECT_EQ(Text("SkipAdventureCost"), TextFormatter::ToString(Heroes().CostToSkipAdventure()));

    // One gem short of the price, the closest a balance can come and still be refused.
    Balance(Gems) = Heroes().CostToSkipAdventure() - 1;
    Settle();
    EXPECT_FALSE(Widget<Button>("SkipAdventureButton").Interactable) << "too few gems";
    // Taken just before the tap, as the adventure's time keeps moving with the frames.
    const int before = adventure.CurrentAdventureTime;
    Tap("WatchAdventureVideoButton");
    // Half the time, and the few ticks of the frames since.
    EXPECT_GE(adventure.CurrentAdventureTime - before, adventure.AdventureCompletionTime / 2);
    // Settle runs 0.6 s after the tap, so a few ticks may come on top of the half; the limit still
    // rules out a second half being added.
    EXPECT_LE(adventure.CurrentAdventureTime - before, adventure.AdventureCompletionTime / 2 + 4);
    EXPECT_FALSE(Widget<Button>("WatchAdventureVideoButton").Interactable);

    // The price is asked afresh now that half the time is gone. The balance is set to exactly
    // that, so 0 gems afterwards show that the stated price was taken.
    Balance(Gems) = Heroes().CostToSkipAdventure();
    Settle();
    Tap("SkipAdventureButton");
    EXPECT_EQ(Balance(Gems), 0);
    EXPECT_FALSE(Heroes().AdventureRunning()) << "resolved on the refresh";
    EXPECT_TRUE(Shown("ClaimRewardPanel"));
    EXPECT_FALSE(Shown("AdventureSpeedupPanel"));
    // Two truth values that differ: exactly one of the images is shown, whichever way this
    // adventure ended.
    EXPECT_NE(Shown("AdventureWinImage"), Shown("AdventureLoseImage"));

    Tap("ClaimAdventureRewardButton");
    EXPECT_TRUE(Shown("HeroRewardsPanel"));
    EXPECT_EQ(ButtonsShown(), (std::vector<int>{6}));
    // Taken after the claim has paid, so any change from here on would be a second payment.
    const std::array<double, 4> balances = {Balance(Gold), Balance(Gems), Balance(Bolt), Balance(Ticket)};
    // The claim control is gone, and asking again gives nothing.
    EXPECT_FALSE(Input::PressButton(world(), "ClaimAdventureRewardButton"));
    // Goes round the missing button and calls the panel directly; the once-only rule must hold
    // there too.
    Widget<UIHeroAdventure>("AdventurePanel").OpenRewardPanel();
    EXPECT_EQ(balances,
              (std::array<double, 4>{Balance(Gold), Balance(Gems), Balance(Bolt), Balance(Ticket)}));
    Tap("HeroesCollectButton");
    EXPECT_TRUE(Shown("HeroTeamPanel"));
}

// One outcome to play through. Difficulty forces it, and the other fields are what the rewards
// view must show for it.
struct OutcomeCase {
    const char* Name;
    int Difficulty;
    const char* Heading;
    // Cards turned up before any video. The restart test also reads it as the result: 4 for a win,
    // 2 for a loss.
    int FaceUp;
    bool VideoOffered;
};

class HeroRewardsTest : public HeroesPanelTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(HeroRewardsTest, AWinShowsFourCardsALossTwoAndTwoMoreForAVideo) {
    const OutcomeCase& c = GetParam();
    SendAndComplete(c.Difficulty);
    Tap("ClaimAdventureRewardButton");
    // Counts afresh on each call, so the same lambda serves before and after the video.
    const auto faceUp = [&] {
        int up = 0;
        for (int i = 0; i < 4; ++i) {
            up += Widget<UIRewardCard>("HeroRewardCard" + std::to_string(i)).FaceUp() ? 1 : 0;
        }
        return up;
    };
    EXPECT_EQ(Text("HeroRewardText"), c.Heading);
    EXPECT_EQ(faceUp(), c.FaceUp);
    // An ASSERT, because the steps below tap this button when the case expects it.
    ASSERT_EQ(Shown("HeroRewardsVideoButton"), c.VideoOffered);
    if (c.VideoOffered) {
        Tap("HeroRewardsVideoButton");
        // A loss starts with two cards up, and the video turns the remaining two; the button is
        // then spent.
        EXPECT_EQ(faceUp(), 4);
        EXPECT_FALSE(Widget<Button>("HeroRewardsVideoButton").Interactable);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HeroRewardsTest,
                         ::testing::Values(OutcomeCase{"Won", 0, "YOU GET 4 AWARDS:", 4, false},
                                           OutcomeCase{"Lost", 1000, "YOU GET 2 AWARDS:", 2, true}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& tested) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(tested.param.Name);
                         });

// The outcome is resolved in front of the player and autosaved; the game is quit before CLAIM.
// The next start opens the heroes panel on that outcome, its claim pays once, and a start after
// that finds nothing more to claim.
class UnclaimedOutcomeTest : public HeroesPanelTest, public ::testing::WithParamInterface<OutcomeCase> {
protected:
    // What the cards can pay: the four balances and the heroes' levels.
    std::vector<double> Wealth() {
        // Copied, then extended with the hero levels, so the result is a snapshot that later
        // payments leave alone.
        std::vector<double> wealth = Data().EconomyData.Resources;
        for (const HeroData& hero : Heroes().GetHeroesData()) {
            wealth.push_back(hero.CurrentLevel);
        }
        return wealth;
    }
    // Long enough for an autosave, then quit without the quit's own save and start again.
    void AutosaveQuitAndStart() {
        // Twelve seconds on the clock.
        RunFrames(60, 0.2f);
        // Ends the old world, so references and pointers into it must not be used afterwards;
        // tests have to fetch their objects again from the new session.
        session.reset();
        StartInterface();
        SkipLoading();
    }
};

TEST_P(UnclaimedOutcomeTest, AnOutcomeLeftUnclaimedAtAQuitIsClaimedOnceAfterTheNextStart) {
    const OutcomeCase& c = GetParam();
    SendAndComplete(c.Difficulty);
    ASSERT_TRUE(Shown("ClaimRewardPanel"));
    ASSERT_FALSE(Heroes().AdventureRunning()) << "resolved";
    // References such as an AdventureData& would not outlive this call, which is why the test
    // holds none.
    AutosaveQuitAndStart();

    ASSERT_TRUE(Shown("HeroesPanel")) << "opened by itself on the outcome";
    EXPECT_TRUE(Shown("ClaimRewardPanel"));
    EXPECT_EQ(Shown("AdventureWinImage"), c.FaceUp == 4);
    EXPECT_EQ(Shown("AdventureLoseImage"), c.FaceUp == 2);
    EXPECT_EQ(Text("LevelNumber0"), "1") << "the rung played";
    // Taken in the new session and right before the claim, so what changes between the two
    // snapshots comes from the cards.
    const std::vector<double> before = Wealth();
    Tap("ClaimAdventureRewardButton");
    EXPECT_EQ(Text("HeroRewardText"), c.Heading);
    const std::vector<double> paid = Wealth();
    EXPECT_NE(paid, before) << "the cards were given";
    Tap("HeroesCollectButton");
    Tap("HeroesCloseButton");

    // Waits for another autosave, so that the next start loads the state after the claim and not
    // the one before it.
    AutosaveQuitAndStart();
    EXPECT_FALSE(Shown("HeroesPanel")) << "nothing is left to claim";
    OpenHeroes();
    EXPECT_TRUE(Shown("HeroTeamPanel"));
    EXPECT_FALSE(Shown("ClaimRewardPanel"));
    // Equal in balances and hero levels after the restart: the claim was neither repeated nor
    // lost.
    EXPECT_EQ(Wealth(), paid) << "paid exactly once";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UnclaimedOutcomeTest,
                         ::testing::Values(OutcomeCase{"Won", 0, "YOU GET 4 AWARDS:", 4, false},
                                           OutcomeCase{"Lost", 1000, "YOU GET 2 AWARDS:", 2, true}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& tested) {
                             return std::string(tested.param.Name);
                         });

// The strip shows five rungs at a time, in pages starting at 1, 6, 11 and so on. Rung 12 falls on
// the page from 11 to 15 with the pointer at index 1, and the ticket mark stands at 15, the
// multiple of five. The cases sit mostly at the page edges, where 5 closes one page and 6 opens
// the next.
TEST_F(HeroesPanelTest, TheLadderStripShowsThePageOfFiveThatHoldsTheRung) {
    auto& stepper = Widget<UILevelStepper>("LevelStepper");
    struct Case {
        int Rung;
        int First;
        int Pointer;
    };
    for (const Case c : {Case{1, 1, 0}, Case{5, 1, 4}, Case{6, 6, 0}, Case{10, 6, 4}, Case{12, 11, 1}}) {
        stepper.SetLevel(c.Rung);
        for (int i = 0; i < UILevelStepper::Steps; ++i) {
            const auto step = static_cast<std::size_t>(i);
            EXPECT_EQ(stepper.LevelNumbers[step]->Text, std::to_string(c.First + i)) << c.Rung;
            EXPECT_EQ(stepper.LevelPointer[step]->ActiveSelf(), i == c.Pointer) << c.Rung;
            EXPECT_EQ(stepper.TicketMarks[step]->ActiveSelf(), (c.First + i) % 5 == 0) << c.Rung;
        }
    }
}

TEST_F(HeroesPanelTest, ACardShowsItsAmountCutToAWholeNumber) {
    auto& card = Widget<UIRewardCard>("HeroRewardCard0");
    // 1234.9 would round to 1235; the card must show 1234, so it never promises more than the
    // whole part.
    card.SetReward("art/icons/gold", 1234.9, "Gold");
    EXPECT_TRUE(card.FaceUp());
    EXPECT_EQ(card.RewardText->Text, "+" + TextFormatter::ToString(1234));
    // Past the range of a whole number the amount still reads, shortened.
    card.SetReward("art/icons/gold", 5e12, "Gold");
    // 5e12 is far above the 2,147,483,647 of a 32-bit int, so the amount has to reach the
    // formatter without being squeezed into one.
    EXPECT_EQ(card.RewardText->Text, "+" + TextFormatter::ToString(5e12));
    card.HideReward();
    EXPECT_FALSE(card.FaceUp());
}

TEST_F(HeroesPanelTest, ClosedBeforeTheClaimThePanelReturnsToTheOutcome) {
    SendAndComplete(0);
    ASSERT_TRUE(Shown("ClaimRewardPanel"));
    Tap("HeroesCloseButton");
    OpenHeroes();
    EXPECT_TRUE(Shown("ClaimRewardPanel"));
    // The opening view has to look for an unclaimed outcome as well as for a running adventure;
    // going by the latter alone would lead back to team setup.
    EXPECT_FALSE(Heroes().AdventureRunning()) << "no new adventure starts over an unclaimed one";
    Tap("ClaimAdventureRewardButton");
    EXPECT_EQ(Text("HeroRewardText"), "YOU GET 4 AWARDS:");
}

TEST_F(HeroesPanelTest, AnAdventureCompletedWhileThePanelIsClosedWaitsForThePlayerToLook) {
    OpenHeroes();
    Tap("SendTeamButton");
    Tap("HeroesCloseButton");
    // The time is up, but the refresh in Settle finds the panel closed and leaves the adventure
    // unresolved. It therefore still counts as running, with 0:00 on the side button, until the
    // panel is opened.
    Heroes().CurrentAdventure()->CurrentAdventureTime = Heroes().CurrentAdventure()->AdventureCompletionTime;
    Settle();
    EXPECT_TRUE(Heroes().AdventureRunning());
    EXPECT_EQ(Text("HeroesTimer"), "0:00");
    OpenHeroes();
    // The opening itself brings the resolution, so the player sees the outcome arrive instead of
    // missing it.
    EXPECT_FALSE(Heroes().AdventureRunning());
    EXPECT_TRUE(Shown("ClaimRewardPanel"));
}

class HeroesLadderEndTest : public HeroesPanelTest {
protected:
    void SetUp() override {
        // A ladder of one rung, won at once.
        catalogue.Edit("heroes.json", [](nlohmann::ordered_json& json) {
            auto& adventures = json["AdventuresData"];
            // Keeps the first rung alone. begin() + 1 needs a list with at least one entry; with
            // exactly one the range is empty and nothing is erased.
            adventures.erase(adventures.begin() + 1, adventures.end());
            adventures[0]["AdventureDifficulty"] = 0;
        });
        // Runs after the edit, because this call starts the game, which has to load the shortened
        // ladder.
        HeroesPanelTest::SetUp();
    }
};

TEST_F(HeroesLadderEndTest, TheTopOfTheLadderShowsItClimbedInsteadOfAStart) {
    OpenHeroes();
    Tap("SendTeamButton");
    Heroes().CurrentAdventure()->CurrentAdventureTime = Heroes().CurrentAdventure()->AdventureCompletionTime;
    Settle();
    Tap("ClaimAdventureRewardButton");
    Tap("HeroesCollectButton");
    // After the last rung is won there is no current adventure, so CurrentAdventure may not be
    // dereferenced from here on. An ASSERT stops the test if one is still there.
    ASSERT_EQ(Heroes().CurrentAdventure(), nullptr);
    EXPECT_FALSE(Widget<Button>("SendTeamButton").Interactable);
    EXPECT_EQ(Text("SendTeamButtonLabel"), "All won!");
    EXPECT_EQ(Text("CurrentAdventureLevel"), "Ladder climbed");
    // Even asked directly, the adventure view shows the climbed ladder and starts nothing.
    Panel().OpenAdventure();
    Settle();
    EXPECT_TRUE(Shown("AdventureLadderClimbed"));
    EXPECT_FALSE(Shown("AdventureSpeedupPanel"));
    EXPECT_FALSE(Heroes().AdventureRunning());
}

} // namespace
