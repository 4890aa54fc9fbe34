#include "ui/framework/UIManager.h"

#include "core/Resources.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIUpgradesController.h"
#include "ui/menus/UIWarningMarker.h"

void UIManager::Awake() {
    // The consent panel opens here first, and the rate-us opener subscribes, once analytics has
    // an interface controller.
    Invoke(LoadingSeconds, [this] { loadingComplete = true; });
}

void UIManager::OpenGeneratorPanel(int ID) {
    // The generator panels open here as soon as the main screen's panels are in the build.
    (void)ID;
}

void UIManager::ShowCollectAnimation(bool gems, int amount) {
    (void)gems;
    (void)amount;
}

void UIManager::RefreshObject() {
    // Rules 1 to 3 (story dialog after the loading wait, daily rewards from player level 3,
    // promotional offer), each asking CanOpen at its own step, come before the level-up with
    // the systems that drive them.

    // The level-up panel takes over from any open panel, so CanOpen is not asked.
    if (UIPlayerController::Instance->CanLevelUp() && loadingComplete && LevelUpPanel != nullptr) {
        // Opens the level-up panel once it is in the build.
    }
    // Rule 5, the achievement marker, comes with the achievements controller.
    if (UpgradeWarning != nullptr) {
        UpgradeWarning->UpdateMarker(UIEconomyController::Instance->Resource(Bolt) > 1.0 &&
                                     !UIUpgradesController::Instance->AllUpgradesCompleted());
    }
}
