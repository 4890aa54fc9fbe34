#include "ui/framework/UIManager.h"

#include "core/Resources.h"
#include "ui/framework/UIAnalyticsController.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIUpgradesController.h"
#include "ui/main/UIGeneratorPanel.h"
#include "ui/main/UILevelUpPanel.h"
#include "ui/main/UIRewardCollectionAnimator.h"
#include "ui/main/UIUpgradingGeneratorPanel.h"
#include "ui/menus/UIWarningMarker.h"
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
    Invoke(LoadingSeconds, [this] { loadingComplete = true; });
}

void UIManager::OnDestroy() {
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
    if (UIGeneratorsController::Instance->IsBeingUpgraded(ID)) {
        if (UpgradingGeneratorPanel != nullptr) {
            UpgradingGeneratorPanel->OpenPanel(ID);
        }
    } else if (GeneratorPanel != nullptr) {
        GeneratorPanel->OpenPanel(ID);
    }
}

void UIManager::ShowCollectAnimation(bool gems, int amount) {
    if (gems && RewardCollectorAnimator != nullptr) {
        RewardCollectorAnimator->ShowReward(true, amount);
    }
}

void UIManager::RefreshObject() {
    // Rules 1 and 2 (story dialog after the loading wait, daily rewards from player level 3),
    // each asking CanOpen at its own step, come before the offer with the systems that drive
    // them.

    if (PromoPanel != nullptr && UIIAPStoreController::Instance->CanShowPromo(false) && CanOpen()) {
        PromoPanel->OpenPanel();
    }

    // The level-up panel takes over from any open panel, so CanOpen is not asked.
    if (UIPlayerController::Instance->CanLevelUp() && loadingComplete && LevelUpPanel != nullptr) {
        LevelUpPanel->OpenPanel();
    }
    // Rule 5, the achievement marker, comes with the achievements controller.
    if (UpgradeWarning != nullptr) {
        UpgradeWarning->UpdateMarker(UIEconomyController::Instance->Resource(Bolt) > 1.0 &&
                                     !UIUpgradesController::Instance->AllUpgradesCompleted());
    }
}
