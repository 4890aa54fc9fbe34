/*
 * Builds the heroes panel, hangs its four sub-panels under it, connects the navigation buttons and
 * then makes the button that leads to it. The panel goes into the bottom bar's drawer when there
 * is one. Otherwise it goes on the general panel layer and is not registered as a menu.
 */
#include "ui/heroes/HeroesPanels.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UIManager.h"
#include "ui/heroes/UIHeroAdventure.h"
#include "ui/heroes/UIHeroRewards.h"
#include "ui/heroes/UIHeroTeam.h"
#include "ui/heroes/UIHeroUnlock.h"
#include "ui/heroes/UIHeroUpgrade.h"
#include "ui/heroes/UIHeroesButton.h"
#include "ui/heroes/UIHeroesPanel.h"
#include "ui/menus/UIBottomPanel.h"

namespace {

// Buttons are told apart by their place in PanelButtons, so the panel must have filled places 0 to
// 6 by now, and reordering them changes what they do. Two pairs share an action: 1 and 5 open the
// team, 3 and 4 the unlocking.
void WireNavigation(UIHeroesPanel& panel) {
    const auto bind = [&panel](int index, auto action) {
        panel.PanelButtons[static_cast<std::size_t>(index)]->OnClick.Subscribe(action);
    };
    bind(0, [&panel] { panel.Leave(); });
    bind(1, [&panel] { panel.OpenTeamSetup(); });
    bind(2, [&panel] { panel.OpenHeroUpgrade(); });
    bind(3, [&panel] { panel.OpenHeroUnlock(); });
    bind(4, [&panel] { panel.OpenHeroUnlock(); });
    bind(5, [&panel] { panel.OpenTeamSetup(); });
    // The rewards panel is looked up at the press, not at wiring.
    bind(6, [&panel] { panel.AdventurePanel->RewardsPanel->ClaimReward(); });
}

} // namespace

void BuildHeroesPanels(InterfaceBuild& build) {
    UIBottomPanel* bar = build.BottomPanel;
    GameObject& parent = bar != nullptr && bar->MenuSheet != nullptr ? *bar->MenuSheet : build.PanelLayer;
    UIHeroesPanel& panel = UIHeroesPanel::CreatePrefab(parent);
    GameObject& root = panel.gameObject();
    panel.HeroTeamPanel = &UIHeroTeam::CreatePrefab(root, panel);
    panel.AdventurePanel = &UIHeroAdventure::CreatePrefab(root, panel);
    panel.HeroUpgradePanel = &UIHeroUpgrade::CreatePrefab(root);
    panel.HeroUnlockPanel = &UIHeroUnlock::CreatePrefab(root);
    WireNavigation(panel);
    if (bar != nullptr && bar->MenuSheet != nullptr) {
        panel.BottomPanel = bar;
        bar->SetMenu(UIHeroesPanel::HeroesMenu, panel);
    }
    build.Manager.HeroesPanel = &panel;
    UIHeroesButton::CreatePrefab(build.HudLayer, build.Manager);
}
