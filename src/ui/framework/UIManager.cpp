#include "ui/framework/UIManager.h"

#include "core/Resources.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIUpgradesController.h"
#include "ui/main/UIGeneratorPanel.h"
#include "ui/main/UILevelUpPanel.h"
#include "ui/main/UIRewardCollectionAnimator.h"
#include "ui/main/UIUpgradingGeneratorPanel.h"
#include "ui/menus/UIWarningMarker.h"

void UIManager::Awake() {
    // The consent panel opens here first, and the rate-us opener subscribes, once analytics has
    // an interface controller.
    Invoke(LoadingSeconds, [this] { loadingComplete = true; });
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
    // Rules 1 to 3 (story dialog after the loading wait, daily rewards from player level 3,
    // promotional offer), each asking CanOpen at its own step, come before the level-up with
    // the systems that drive them.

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
