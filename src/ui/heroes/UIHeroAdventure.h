#pragma once

#include "heroes/AdventureData.h"
#include "ui/framework/UIObject.h"

class Button;
class GameObject;
class Image;
class Label;
class UIHeroRewards;
class UIHeroesPanel;
class UILevelStepper;

// The adventure sub-panel: the running adventure's rung on the ladder strip, the time left, the
// gem skip and the once-a-run video that halves it. While shown it resolves the adventure the
// moment its time is complete, then shows the outcome and a claim control that opens the reward
// view once. Past the last rung it shows the ladder climbed.
class UIHeroAdventure : public UIObject {
public:
    UIHeroesPanel* HeroesPanel = nullptr;
    UIHeroRewards* RewardsPanel = nullptr;
    GameObject* WinImage = nullptr;
    GameObject* LoseImage = nullptr;
    GameObject* SpeedupPanel = nullptr;
    GameObject* ClaimRewardPanel = nullptr;
    // Shown instead of the rest once every adventure is won.
    GameObject* FinishedPanel = nullptr;
    Label* TimerText = nullptr;
    Image* TimeBar = nullptr;
    Label* SkipAdventureCost = nullptr;
    // The two skips' captions: what they do, or why they cannot.
    Label* SkipAdventureCaption = nullptr;
    Label* WatchVideoCaption = nullptr;
    Label* OutcomeText = nullptr;
    // The team's level against the adventure's difficulty.
    Label* OddsText = nullptr;
    UILevelStepper* LevelStepper = nullptr;
    Button* SkipAdventureButton = nullptr;
    Button* WatchVideoButton = nullptr;
    Button* ClaimButton = nullptr;
    AdventureData* _adventure = nullptr;
    bool adventureSuccess = false;

    void OpenPanel();
    void RefreshObject() override;
    void SkipTimeAD();
    void SkipTimePremium();
    // The claim control: the reward view, once per finished adventure.
    void OpenRewardPanel();
    // The controller's news of a resolved adventure.
    void AdventureFinished(bool success);
    // A resolved adventure whose rewards have not been claimed yet (in this run or before it).
    bool AwaitingClaim() const;
    // The outcome of that adventure with its claim control, as it was when it was resolved.
    void ShowClaim();

    // The sub-panel, hidden, under the heroes panel's root.
    static UIHeroAdventure& CreatePrefab(GameObject& panelRoot, UIHeroesPanel& heroesPanel);

protected:
    void OnShown() override;

private:
    void ShowOutcome(bool success);

    bool _subscribed = false;
};
