/*
 * Decides which panel the player sees and when. Awake connects the rate-us prompt, notes any
 * adventure claim left in the save and starts the loading wait; RefreshObject then walks the
 * pop-ups in order of priority and updates the warning markers. The Open methods serve direct
 * requests and skip panels that are not set. The facades' Instance pointers must be filled before
 * this wakes, as Awake reads them once.
 */
#include "ui/framework/UIManager.h"

#include "core/Resources.h"
#include "ui/framework/UIAchivementsController.h"
#include "ui/framework/UIAnalyticsController.h"
#include "ui/framework/UIChestsController.h"
#include "ui/framework/UIDailyRewardsController.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIStoryController.h"
#include "ui/framework/UIUpgradesController.h"
#include "ui/heroes/UIHeroesPanel.h"
#include "ui/main/UIGeneratorPanel.h"
#include "ui/main/UILevelUpPanel.h"
#include "ui/main/UIRewardCollectionAnimator.h"
#include "ui/main/UIUpgradingGeneratorPanel.h"
#include "ui/menus/UIWarningMarker.h"
#include "ui/meta/UIExtraCashPanel.h"
#include "ui/rewards/UICardsPanel.h"
#include "ui/rewards/UIChestPanel.h"
#include "ui/rewards/UIConsentPanel.h"
#include "ui/rewards/UIRateUsPanel.h"

void UIManager::Awake() {
    UIAnalyticsController* analytics = UIAnalyticsController::Instance;
    if (analytics != nullptr) {
        if (!analytics->IsConsentGiven() && ConsentPanel != nullptr) {
            ConsentPanel->OpenPanel();
        }
        _rateUsToken = analytics->RateUsCalled.Subscribe([this] { OpenRatePanel(); });
    }
    // Noted once at the start, so cards earned later in the session do not make
    // ResumeAdventureClaim open the heroes panel.
    _claimFromSave = UIHeroesController::Instance != nullptr &&
                     UIHeroesController::Instance->UnclaimedAdventureCards() > 0;
    // Until this fires, the greeting, the resumed claims, the story dialog and the level-up panel
    // are held back.
    Invoke(LoadingSeconds, [this] { loadingComplete = true; });
}

void UIManager::OnDestroy() {
    // The facade may have been destroyed first, in which case its event is gone and there is
    // nothing to unsubscribe from.
    if (UIAnalyticsController::Instance != nullptr) {
        UIAnalyticsController::Instance->RateUsCalled.Unsubscribe(_rateUsToken);
    }
    UIObject::OnDestroy();
}

void UIManager::OpenRatePanel() {
    if (RatePanel != nullptr) {
        RatePanel->OpenPanel();
    }
}

void UIManager::OpenGeneratorPanel(int ID) {
    // A generator under upgrade gets its own panel. If that panel is not set, nothing opens; the
    // normal one is not used instead.
    if (UIGeneratorsController::Instance->IsBeingUpgraded(ID)) {
        if (UpgradingGeneratorPanel != nullptr) {
            UpgradingGeneratorPanel->OpenPanel(ID);
        }
    } else if (GeneratorPanel != nullptr) {
        GeneratorPanel->OpenPanel(ID);
    }
}

void UIManager::OpenQuestPanel() {
    if (QuestPanel != nullptr) {
        QuestPanel->OpenPanel();
    }
}

void UIManager::OpenTimeSkipPanel() {
    if (TimeSkipPanel != nullptr) {
        TimeSkipPanel->OpenPanel();
    }
}

void UIManager::OpenPromoPanel() {
    // Unlike the quest and time-skip panels, this one and the shop give way when CanOpen refuses.
    if (PromoPanel != nullptr && CanOpen()) {
        PromoPanel->OpenPanel();
    }
}

void UIManager::OpenShopPanel() {
    if (ShopPanel != nullptr && CanOpen()) {
        ShopPanel->OpenPanel();
    }
}

// Returns true while the greeting has the floor, which makes RefreshObject hold back its other
// pop-ups. The welcome panel goes first, then reward cards left unclaimed from a chest.
bool UIManager::GreetReturningPlayer() {
    const bool welcomeDue = ExtraCashPanel != nullptr && ExtraCashPanel->IsDue();
    if (welcomeDue && loadingComplete && CanOpen()) {
        ExtraCashPanel->OpenPanel();
    }
    // True even if the panel could not open yet: a welcome that is due during loading still blocks
    // the rest, and so does one that is on screen now.
    if (welcomeDue || (ExtraCashPanel != nullptr && ActivePanel == ExtraCashPanel)) {
        return true;
    }
    UICardsPanel* cards = ChestPanel != nullptr ? ChestPanel->CardsPanel : nullptr;
    if (cards == nullptr || cards->IsShown() || !loadingComplete || !CanOpen()) {
        return false;
    }
    // ResumeCards decides whether there is anything to show; if it returns false, the refresh
    // carries on with the next rule.
    return cards->ResumeCards(UIChestsController::Instance->CurrentRewardCards());
}

bool UIManager::ResumeAdventureClaim() {
    // The flag survives these early exits, so a claim blocked by loading or an open panel is tried
    // again on the next refresh.
    if (!_claimFromSave || HeroesPanel == nullptr || !loadingComplete || !CanOpen()) {
        return false;
    }
    // Cleared before the count is read again, so this happens once per session. If the cards were
    // claimed in the meantime, the count is 0 and no panel opens.
    _claimFromSave = false;
    if (UIHeroesController::Instance->UnclaimedAdventureCards() == 0) {
        return false;
    }
    HeroesPanel->OpenPanel();
    return true;
}

void UIManager::OpenHeroesPanel() {
    if (HeroesPanel != nullptr) {
        HeroesPanel->OpenPanel();
    }
}

void UIManager::ShowCollectAnimation(bool gems, int amount) {
    // Only gems are animated; for other rewards the call does nothing.
    if (gems && RewardCollectorAnimator != nullptr) {
        RewardCollectorAnimator->ShowReward(true, amount);
    }
}

void UIManager::RefreshObject() {
    // A player coming back is greeted before anything else pops up, the level-up included.
    if (GreetReturningPlayer() || ResumeAdventureClaim()) {
        UpdateMarkers();
        return;
    }
    // Each rule asks CanOpen at its own step, so a panel opened by an earlier one blocks the rest.
    if (DialogPanel != nullptr && loadingComplete && CanOpen() && UIStoryController::Instance->StoryReady()) {
        DialogPanel->OpenPanel();
    }
    // Offered from level 3 on, since level 2 fails the comparison.
    if (DailyRewardsPanel != nullptr && UIDailyRewardsController::Instance->CanCollectDailyReward() &&
        CanOpen() && UIPlayerController::Instance->GetLevel() > 2) {
        DailyRewardsPanel->OpenPanel();
    }
    if (PromoPanel != nullptr && UIIAPStoreController::Instance->CanShowPromo(false) && CanOpen()) {
        PromoPanel->OpenPanel();
    }

    // The level-up panel takes over from any open panel, so CanOpen is not asked.
    if (UIPlayerController::Instance->CanLevelUp() && loadingComplete && LevelUpPanel != nullptr) {
        LevelUpPanel->OpenPanel();
    }
    UpdateMarkers();
}

void UIManager::UpdateMarkers() {
    if (AchivementWarning != nullptr) {
        AchivementWarning->UpdateMarker(UIAchivementsController::Instance->AnyAchivementToCollect());
    }
    // Needs a balance strictly above one: exactly 1.0 shows no marker, 1.5 does. Once all upgrades
    // are completed the marker stays off whatever the balance.
    if (UpgradeWarning != nullptr) {
        UpgradeWarning->UpdateMarker(UIEconomyController::Instance->Resource(Bolt) > 1.0 &&
                                     !UIUpgradesController::Instance->AllUpgradesCompleted());
    }
}
