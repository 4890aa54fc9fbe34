#pragma once

#include "ui/framework/UIPanel.h"

#include <initializer_list>
#include <vector>

class Button;
class Label;
class UIBottomPanel;
class UIHeroAdventure;
class UIHeroTeam;
class UIHeroUnlock;
class UIHeroUpgrade;

// The heroes menu of the bottom bar: one panel with four exchangeable sub-panels (team setup,
// the adventure with its rewards, hero unlock and hero upgrade) and a row of navigation buttons
// that depends on the sub-panel. It opens on the adventure while one runs (or while a finished
// one waits to be claimed), on team setup otherwise.
//
// Navigation buttons by index: 0 close, 1 back from training, 2 training, 3 recruiting, 4
// recruiting from training, 5 back from recruiting, 6 collect the rewards.
class UIHeroesPanel : public UIPanel {
public:
    static constexpr int HeroesMenu = 1;
    static constexpr int ButtonCount = 7;

    std::vector<Button*> PanelButtons;
    UIHeroUpgrade* HeroUpgradePanel = nullptr;
    UIHeroTeam* HeroTeamPanel = nullptr;
    UIHeroAdventure* AdventurePanel = nullptr;
    UIHeroUnlock* HeroUnlockPanel = nullptr;
    bool panelsSet = false;
    // The sub-panel's name in the header.
    Label* Title = nullptr;
    // The bar whose drawer holds the panel; opening the panel from elsewhere raises it.
    UIBottomPanel* BottomPanel = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    void OpenTeamSetup();
    void OpenAdventure();
    void OpenHeroUpgrade();
    void OpenHeroUnlock();
    void OpenRewardPanel();
    // Leaves the panel: slides the drawer down with it, or closes it outside the drawer.
    void Leave();
    void RefreshObject() override {}

    // The panel, hidden, filling `parent` (the bottom bar's drawer) above its bottom inset.
    static UIHeroesPanel& CreatePrefab(GameObject& parent);

private:
    void SetupPanels();
    void ReloadPanels();
    void HideSubPanels();
    void ShowButtons(std::initializer_list<int> shown, const char* title);
};
