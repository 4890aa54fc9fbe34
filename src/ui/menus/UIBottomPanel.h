#pragma once

#include "ui/framework/UIObject.h"

#include <string>
#include <vector>

class Animator;
class Button;
class GameObject;
class UIPanel;
class UIWarningMarker;
struct InterfaceBuild;

// The bar of menu buttons at the bottom of the main screen. A button slides the bar up as a
// drawer with that menu in it; the same button again slides it down. Menus by index: 0 chests,
// 1 heroes, 2 characters, 3 upgrades, 4 settings. A menu given no panel (an interface built
// without its system) keeps its button disabled.
class UIBottomPanel : public UIObject {
public:
    static constexpr int MenuCount = 5;
    static constexpr int UpgradesMenu = 3;
    static constexpr int SettingsMenu = 4;
    // How far the drawer rises: from the bottom of the screen to just under the top bar.
    static constexpr float DrawerHeight = 1320.0f;

    std::vector<UIPanel*> MenuPanels = std::vector<UIPanel*>(MenuCount, nullptr);
    std::vector<Button*> MenuButtons = std::vector<Button*>(MenuCount, nullptr);
    GameObject* ClosePanelScreen = nullptr;
    UIWarningMarker* CarsWarningMarker = nullptr;
    Animator* BarAnimator = nullptr;
    // Where menus put their panels: the drawer's sheet under the bar.
    GameObject* MenuSheet = nullptr;
    int currentlyOpenMenu = -1;
    bool panelOpened = false;
    int carMarkers = 0;

    void MenuButtonClicked(int menuIndex);
    // Slides the bar down and clears the open panel; the menu slides away with it.
    void ClosePanel();
    void RestartCarsMarker();
    // The characters controller's unlock event lands here (with its controller).
    void CharacterUnlocked();
    // Puts a menu's panel at an index and enables its button.
    void SetMenu(int menuIndex, UIPanel& panel);

    void RefreshObject() override {}
    // Keeps the drawer honest: its sheet shows only while it is up or on its way, and a panel
    // that took over the open menu (hiding it, as the level-up does) takes the bar down too.
    void Update(float deltaTime) override;
    // Counts the characters' unlocks on the marker from the start.
    void Awake() override;
    void OnDestroy() override;

    // The bar, its drawer and the dimming screen behind it, in the menu layer.
    static UIBottomPanel& CreatePrefab(InterfaceBuild& build);

private:
    void OpenBar();
    void MakeMenuActive(int menuIndex);
    // Slides the bar down, leaving the open-panel register to whoever holds it.
    void SlideDown();

    Event<>::Token _unlockedToken = 0;
};
