/*
 * Creates the main screen's panels on the layers given by the build and stores those that others
 * need in the manager. The bottom bar has to be in the build beforehand: the generator panel is
 * handed its pointer, and the upgrades menu is created inside its sheet.
 */
#include "ui/main/MainScreenPanels.h"

#include "ui/InterfaceScene.h"
#include "ui/framework/UIManager.h"
#include "ui/main/UIFlyingIcons.h"
#include "ui/main/UIGeneratorPanel.h"
#include "ui/main/UILevelUpPanel.h"
#include "ui/main/UINextGoalPanel.h"
#include "ui/main/UIRewardCollectionAnimator.h"
#include "ui/main/UITopPanel.h"
#include "ui/main/UIUpgradesPanel.h"
#include "ui/main/UIUpgradingGeneratorPanel.h"
#include "ui/menus/UIBottomPanel.h"

void BuildMainScreenPanels(InterfaceBuild& build) {
    UITopPanel::CreatePrefab(build.HudLayer);
    UINextGoalPanel::CreatePrefab(build.HudLayer);
    build.Manager.RewardCollectorAnimator = &UIRewardCollectionAnimator::CreatePrefab(build.HudLayer);
    // The returned reference can be dropped because the component publishes itself through its
    // static Instance.
    UIFlyingIcons::CreatePrefab(build.HudLayer);

    UIGeneratorPanel& generatorPanel = UIGeneratorPanel::CreatePrefab(build.PanelLayer);
    generatorPanel.BottomPanel = build.BottomPanel;
    build.Manager.GeneratorPanel = &generatorPanel;
    build.Manager.UpgradingGeneratorPanel = &UIUpgradingGeneratorPanel::CreatePrefab(build.PanelLayer);
    // Over the generator panels: it takes over from them.
    build.Manager.LevelUpPanel = &UILevelUpPanel::CreatePrefab(build.PanelLayer);

    // Without a bottom bar or its sheet the upgrades menu is left out, while the other panels are
    // still built.
    if (build.BottomPanel != nullptr && build.BottomPanel->MenuSheet != nullptr) {
        UIUpgradesPanel& upgrades = UIUpgradesPanel::CreatePrefab(*build.BottomPanel->MenuSheet);
        build.BottomPanel->SetMenu(UIBottomPanel::UpgradesMenu, upgrades);
    }
}
