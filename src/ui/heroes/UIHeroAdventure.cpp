/*
 * Runs the adventure sub-panel, which shows one of four views: the running timer, the outcome with
 * its claim button, the rewards, or the notice that the ladder is climbed. OpenPanel picks the
 * timer or the notice, and RefreshObject keeps the timer current and finishes an adventure whose
 * time is up. The AdventureFinished event and ShowClaim both lead to ShowOutcome, and its claim
 * button goes through OpenRewardPanel to the rewards. While _adventure is null, refreshing does
 * nothing.
 */
#include "ui/heroes/UIHeroAdventure.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/MainHeroData.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"
#include "ui/heroes/HeroesLook.h"
#include "ui/heroes/UIHeroRewards.h"
#include "ui/heroes/UIHeroesPanel.h"
#include "ui/heroes/UILevelStepper.h"

#include <algorithm>

namespace {

// Reads the shared pointer at each use and does not test it, so the heroes controller has to be
// awake before this panel is shown.
UIHeroesController& Heroes() {
    return *UIHeroesController::Instance;
}

// Where the views begin below the level strip. The outcome and the notice start 20 units higher
// and are 20 taller, so they end at 1152 like the timer view.
constexpr float ViewTop = 300.0f;

} // namespace

void UIHeroAdventure::OnShown() {
    // Subscribes on the first showing only; a second subscription would handle each result twice.
    if (!_subscribed) {
        _subscribed = true;
        Heroes().AdventureFinished.Subscribe([this](bool success) { AdventureFinished(success); });
    }
}

void UIHeroAdventure::OpenPanel() {
    UIHeroesController& heroes = Heroes();
    // Null when no adventure is left at the current number, which is how the climbed ladder is
    // recognised.
    _adventure = heroes.GetAdventureData(heroes.CurrentAdventureID());
    // The price is written on opening only; refreshing changes just the button's state and
    // caption.
    SkipAdventureCost->Text = TextFormatter::ToString(heroes.CostToSkipAdventure());
    // Past the top the strip stays on the last rung won.
    LevelStepper->SetLevel(_adventure != nullptr ? heroes.CurrentAdventureID()
                                                 : heroes.CurrentAdventureID() - 1);
    // Every view is set explicitly, because the panel may have been left at an outcome or at the
    // rewards.
    WinImage->SetActive(false);
    LoseImage->SetActive(false);
    SpeedupPanel->SetActive(_adventure != nullptr);
    FinishedPanel->SetActive(_adventure == nullptr);
    ClaimRewardPanel->SetActive(false);
    RewardsPanel->gameObject().SetActive(false);
    // Has to come last: the refresh may finish the adventure at once, and the outcome that follows
    // would be hidden again by the lines above.
    if (_adventure != nullptr) {
        RefreshObject();
    }
}

void UIHeroAdventure::RefreshObject() {
    if (_adventure == nullptr) {
        return;
    }
    UIHeroesController& heroes = Heroes();
    // With 600 ticks to complete and 150 gone, 450 are left and the bar is filled to 0.25. An
    // adventure that takes no time shows a full bar, which avoids dividing by zero.
    const int left = _adventure->AdventureCompletionTime - _adventure->CurrentAdventureTime;
    TimerText->Text = TextFormatter::TicksToMinutes(left, true);
    TimeBar->SetFill(_adventure->AdventureCompletionTime > 0
                         ? static_cast<float>(_adventure->CurrentAdventureTime) /
                               static_cast<float>(_adventure->AdventureCompletionTime)
                         : 1.0f);
    WatchVideoButton->Interactable = !heroes.VideoTimeSkipUsed();
    // Reads back the state set just above, so the caption cannot disagree with the button.
    WatchVideoCaption->Text = WatchVideoButton->Interactable ? "HALVE THE TIME" : "VIDEO USED";
    SkipAdventureButton->Interactable = heroes.CanSkipAdventure();
    SkipAdventureCaption->Text = SkipAdventureButton->Interactable ? "FINISH NOW" : "NEEDS GEMS";
    OddsText->Text = "Team level " + TextFormatter::ToString(heroes.TeamLevel(0)) + " against difficulty " +
                     TextFormatter::ToString(_adventure->AdventureDifficulty);
    // Resolved in front of the player: the drawer keeps the panel drawn below the screen when it
    // slides down, but the panel is no longer the open one then.
    if (heroes.CurrentAdventureFinished() && ActivePanel == HeroesPanel) {
        heroes.FinishCurrentAdventure();
    }
}

void UIHeroAdventure::SkipTimeAD() {
    UIVideosController::Instance->WatchRewardedVideo(0, VideoRewardType::HeroSpeedup);
}

void UIHeroAdventure::SkipTimePremium() {
    // Whether the skip can be paid for is not asked here; the button is only usable when
    // RefreshObject found that it can.
    Heroes().SkipAdventure();
}

void UIHeroAdventure::AdventureFinished(bool success) {
    ShowOutcome(success);
}

// Tells the caller that an outcome was left unclaimed, in which case ShowClaim is the view to
// bring back.
bool UIHeroAdventure::AwaitingClaim() const {
    return Heroes().UnclaimedAdventureCards() > 0;
}

// Rebuilds the outcome view without the event, from the unclaimed cards alone: as many as a win
// gives means a win, any other number a loss.
void UIHeroAdventure::ShowClaim() {
    const UIHeroesController& heroes = Heroes();
    // A win has moved the ladder on already: the strip shows the rung played.
    const bool success = heroes.UnclaimedAdventureCards() == MainHeroData::AdventureCardsForWin;
    // Stops RefreshObject from working on the next adventure behind the claim view.
    _adventure = nullptr;
    // After a win on rung 5 the current number is 6, so the strip shows 5; after a loss there it
    // is still 5. The lower limit keeps the strip from going below the first rung.
    LevelStepper->SetLevel(std::max(1, heroes.CurrentAdventureID() - (success ? 1 : 0)));
    FinishedPanel->SetActive(false);
    RewardsPanel->gameObject().SetActive(false);
    ShowOutcome(success);
}

// Shared by the event and by ShowClaim. It leaves the climbed-ladder notice and the rewards alone:
// OpenPanel has hidden them before a running adventure ends, and ShowClaim hides them itself.
void UIHeroAdventure::ShowOutcome(bool success) {
    SpeedupPanel->SetActive(false);
    ClaimRewardPanel->SetActive(true);
    // OpenRewardPanel switched it off at the last claim.
    ClaimButton->Interactable = true;
    WinImage->SetActive(success);
    LoseImage->SetActive(!success);
    adventureSuccess = success;
    OutcomeText->Text = success ? "Your team won! Up one rung of the ladder."
                                : "Your team came back without a win. Try this rung again.";
}

void UIHeroAdventure::OpenRewardPanel() {
    // Every use rolls and gives new cards: the game hands out each outcome's claim once.
    const int cards = Heroes().ClaimAdventureReward();
    // Nothing was waiting to be claimed, so the view stays as it is.
    if (cards == 0) {
        return;
    }
    // Taken from the cards really handed out, not from the outcome shown earlier, so the rewards
    // match the claim.
    adventureSuccess = cards == MainHeroData::AdventureCardsForWin;
    ClaimButton->Interactable = false;
    ClaimRewardPanel->SetActive(false);
    RewardsPanel->gameObject().SetActive(true);
    WinImage->SetActive(false);
    LoseImage->SetActive(false);
    HeroesPanel->OpenRewardPanel();
    // The rewards are shown last, when their panel is active and the heroes panel has changed over
    // to its reward state.
    RewardsPanel->ShowRewards(adventureSuccess);
}

// Builds all the views at once on top of each other; afterwards they are only switched on and off.
// The button handlers keep a reference to this component, so it has to live as long as its
// buttons.
UIHeroAdventure& UIHeroAdventure::CreatePrefab(GameObject& panelRoot, UIHeroesPanel& heroesPanel) {
    GameObject& root = HeroesLook::SubPanel(panelRoot, "AdventurePanel");
    auto& adventure = root.AddComponent<UIHeroAdventure>();
    adventure.HeroesPanel = &heroesPanel;
    adventure.LevelStepper = &UILevelStepper::CreatePrefab(root, 0);

    // The running view.
    GameObject& speedup = UIPrefabs::Node(root, "AdventureSpeedupPanel", Rect{0, ViewTop, 1080, 852});
    adventure.SpeedupPanel = &speedup;
    Image& timerCard =
        UIPrefabs::Panel(speedup, "AdventureTimerCard", Rect{48, 0, 984, 300}, UIStyle::RowTint, 32.0f);
    HeroesLook::Caption(timerCard.gameObject(), "AdventureTimerCaption", Rect{0, 20, 984, 44}, "Back in");
    UIPrefabs::Picture(timerCard.gameObject(), "AdventureTimerIcon", Rect{220, 72, 112, 112},
                       "art/icons/timer");
    adventure.TimerText = &UIPrefabs::Text(timerCard.gameObject(), "AdventureTimerText",
                                           Rect{340, 64, 420, 128}, "", 96.0f, UIStyle::Text);
    adventure.TimerText->Bold = true;
    // The back and the bar share one rect, so the part not yet filled shows the back's colour.
    UIPrefabs::Panel(timerCard.gameObject(), "AdventureTimeBarBack", Rect{92, 212, 800, 40},
                     UIStyle::CardBorder, 20.0f);
    adventure.TimeBar = &UIPrefabs::Panel(timerCard.gameObject(), "AdventureTimeBar", Rect{92, 212, 800, 40},
                                          UIStyle::Action, 20.0f);

    // Made without a text of its own, because the caption sits above a gem and the price. The two
    // buttons are 468 wide with 48 units at the edges and between them, 1080 in all.
    adventure.SkipAdventureButton =
        &UIPrefabs::TextButton(speedup, "SkipAdventureButton", Rect{48, 340, 468, 176}, "", UIStyle::Gems);
    GameObject& skip = adventure.SkipAdventureButton->gameObject();
    adventure.SkipAdventureCaption = &UIPrefabs::Text(skip, "SkipAdventureCaption", Rect{0, 16, 468, 64},
                                                      "FINISH NOW", UIStyle::BodySize, UIStyle::WhiteText);
    adventure.SkipAdventureCaption->Bold = true;
    UIPrefabs::Picture(skip, "SkipAdventureGem", Rect{150, 88, 64, 64}, "art/icons/gems");
    adventure.SkipAdventureCost = &UIPrefabs::Text(skip, "SkipAdventureCost", Rect{222, 84, 120, 72}, "",
                                                   UIStyle::NumberSize, UIStyle::WhiteText);
    adventure.SkipAdventureCost->Bold = true;
    // Left-aligned so the price starts beside the gem whatever its length.
    adventure.SkipAdventureCost->Align = TextAlign::Left;
    adventure.SkipAdventureButton->OnClick.Subscribe([&adventure] { adventure.SkipTimePremium(); });

    adventure.WatchVideoButton = &UIPrefabs::TextButton(speedup, "WatchAdventureVideoButton",
                                                        Rect{564, 340, 468, 176}, "", UIStyle::TitleBand);
    GameObject& video = adventure.WatchVideoButton->gameObject();
    video.GetComponent<Image>()->Outline = UIStyle::GoldOutline;
    adventure.WatchVideoCaption = &UIPrefabs::Text(video, "WatchAdventureVideoCaption", Rect{0, 16, 468, 64},
                                                   "HALVE THE TIME", UIStyle::BodySize, UIStyle::WhiteText);
    adventure.WatchVideoCaption->Bold = true;
    UIPrefabs::Picture(video, "WatchAdventureVideoIcon", Rect{120, 88, 64, 64}, "art/icons/video");
    UIPrefabs::Text(video, "WatchAdventureVideoOnce", Rect{192, 84, 220, 72}, "video", UIStyle::BodySize,
                    UIStyle::WhiteText)
        .Align = TextAlign::Left;
    adventure.WatchVideoButton->OnClick.Subscribe([&adventure] { adventure.SkipTimeAD(); });
    adventure.OddsText = &UIPrefabs::Text(speedup, "AdventureOddsText", Rect{48, 556, 984, 60}, "",
                                          UIStyle::BodySize, UIStyle::SecondaryText);

    // The outcome and its claim control.
    GameObject& claim = UIPrefabs::Node(root, "ClaimRewardPanel", Rect{0, ViewTop - 20, 1080, 872});
    adventure.ClaimRewardPanel = &claim;
    // Win and loss pictures take the same place, and ShowOutcome turns on exactly one of them.
    adventure.WinImage =
        &UIPrefabs::Picture(claim, "AdventureWinImage", Rect{0, 0, 380, 380}, "art/heroes/win", Anchor::Top)
             .gameObject();
    adventure.LoseImage =
        &UIPrefabs::Picture(claim, "AdventureLoseImage", Rect{0, 0, 380, 380}, "art/heroes/lose", Anchor::Top)
             .gameObject();
    adventure.OutcomeText = &UIPrefabs::Text(claim, "AdventureOutcomeText", Rect{60, 392, 960, 120}, "",
                                             UIStyle::BodySize, UIStyle::Text);
    adventure.OutcomeText->Wrap = true;
    adventure.ClaimButton =
        &UIPrefabs::TextButton(claim, "ClaimAdventureRewardButton", Rect{0, 560, 560, 160}, "CLAIM REWARDS",
                               UIStyle::Action, Anchor::Top, UIStyle::NumberSize);
    adventure.ClaimButton->OnClick.Subscribe([&adventure] { adventure.OpenRewardPanel(); });
    claim.SetActive(false);

    // Past the top rung.
    GameObject& finished = UIPrefabs::Node(root, "AdventureLadderClimbed", Rect{0, ViewTop - 20, 1080, 872});
    adventure.FinishedPanel = &finished;
    UIPrefabs::Picture(finished, "AdventureLadderClimbedImage", Rect{0, 0, 380, 380},
                       "art/heroes/ladder_done", Anchor::Top);
    UIPrefabs::Text(finished, "AdventureLadderClimbedText", Rect{60, 400, 960, 160},
                    "Every adventure on the ladder is won. Your heroes can rest!", UIStyle::BodySize,
                    UIStyle::Text)
        .Wrap = true;
    finished.SetActive(false);

    // The heroes panel's claim button reaches the rewards through this pointer, so it must be set
    // before that button can be pressed.
    adventure.RewardsPanel = &UIHeroRewards::CreatePrefab(root, heroesPanel, ViewTop);
    return adventure;
}
