/*
 * Runs the drawer at the bottom of the screen: its buttons open, switch or close the panels
 * registered through SetMenu, while an animator slides the menu sheet. panelOpened and
 * currentlyOpenMenu carry the state: OpenBar and MakeMenuActive set them and SlideDown resets
 * them. Update reads them each frame to notice a menu that was hidden elsewhere and to switch the
 * sheet off once it is down. CreatePrefab leaves the buttons unusable until SetMenu supplies their
 * panels.
 */
#include "ui/menus/UIBottomPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/menus/UIChestsMarker.h"
#include "ui/menus/UIWarningMarker.h"

namespace {

// The "Up" state's condition and the SetBool calls share this name; if they differed, the drawer
// would not move.
constexpr const char* MoveUp = "BottomPanelMoveUp";

struct MenuButtonLook {
    const char* Name;
    const char* Caption;
    const char* Icon;
};

// The row number is the menu index, shared with MenuButtons and MenuPanels. Reordering rows also
// means changing the tests against 0, 2 and UpgradesMenu that place the badges.
constexpr MenuButtonLook MenuLooks[UIBottomPanel::MenuCount] = {
    {"ChestsButton", "Chests", "art/icons/chests"},
    {"HeroesButton", "Heroes", "art/icons/heroes"},
    {"CharactersButton", "Friends", "art/icons/collection"},
    {"UpgradesButton", "Upgrades", "art/icons/upgrades"},
    {"SettingsButton", "Settings", "art/icons/settings"},
};

UIWarningMarker& Badge(GameObject& button, const std::string& name) {
    return UIWarningMarker::CreatePrefab(button, name);
}

} // namespace

void UIBottomPanel::Awake() {
    if (UICharactersController::Instance != nullptr) {
        _unlockedToken =
            UICharactersController::Instance->CharacterUnlocked.Subscribe([this] { CharacterUnlocked(); });
    }
}

void UIBottomPanel::OnDestroy() {
    // The subscribed lambda holds `this`, so it must be removed before the bar goes. The
    // controller may have been destroyed first, hence the check.
    if (UICharactersController::Instance != nullptr) {
        UICharactersController::Instance->CharacterUnlocked.Unsubscribe(_unlockedToken);
    }
    UIObject::OnDestroy();
}

void UIBottomPanel::MenuButtonClicked(int menuIndex) {
    if (menuIndex == currentlyOpenMenu) {
        ClosePanel();
        return;
    }
    // Menus 0 to 3 switch among themselves; any other open panel keeps the bar shut.
    bool switchable = ActivePanel == nullptr;
    // With panel 4 active, a tap on button 1 is ignored; with panel 1 active, button 4 still
    // works. A second tap on button 4 never gets this far, as it closes the menu above.
    for (std::size_t i = 0; i < 4 && i < MenuPanels.size(); ++i) {
        switchable = switchable || (MenuPanels[i] != nullptr && MenuPanels[i] == ActivePanel);
    }
    if (!switchable) {
        return;
    }
    if (!panelOpened) {
        OpenBar();
    }
    MakeMenuActive(menuIndex);
}

void UIBottomPanel::OpenBar() {
    // Update switches the sheet off while the bar is down, so it has to be back on before the
    // slide begins.
    if (MenuSheet != nullptr) {
        MenuSheet->SetActive(true);
    }
    if (BarAnimator != nullptr) {
        BarAnimator->SetBool(MoveUp, true);
    }
    if (ClosePanelScreen != nullptr) {
        ClosePanelScreen->SetActive(true);
    }
    panelOpened = true;
}

void UIBottomPanel::MakeMenuActive(int menuIndex) {
    currentlyOpenMenu = menuIndex;
    // Panels are handled in index order, so going from menu 3 to 1 opens panel 1 before panel 3 is
    // closed. A menu's ClosePanel must therefore not undo what another's OpenPanel has just set.
    for (std::size_t i = 0; i < MenuPanels.size(); ++i) {
        if (MenuPanels[i] == nullptr) {
            continue;
        }
        if (static_cast<int>(i) == menuIndex) {
            MenuPanels[i]->OpenPanel();
        } else {
            MenuPanels[i]->ClosePanel();
        }
    }
    // Opening the characters menu counts as having seen the new ones, so their badge starts again
    // from 0.
    if (menuIndex == 2) {
        RestartCarsMarker();
    }
}

void UIBottomPanel::ClosePanel() {
    SlideDown();
    ClearPanel();
}

// The sheet is left active here so that it stays visible on the way down; Update hides it
// afterwards.
void UIBottomPanel::SlideDown() {
    currentlyOpenMenu = -1;
    panelOpened = false;
    if (BarAnimator != nullptr) {
        BarAnimator->SetBool(MoveUp, false);
    }
    if (ClosePanelScreen != nullptr) {
        ClosePanelScreen->SetActive(false);
    }
}

void UIBottomPanel::Update(float deltaTime) {
    (void)deltaTime;
    // A menu panel can be hidden without going through the bar, so the drawer follows it down
    // here.
    if (panelOpened && currentlyOpenMenu >= 0) {
        const UIPanel* menu = MenuPanels[static_cast<std::size_t>(currentlyOpenMenu)];
        if (menu != nullptr && !menu->gameObject().ActiveSelf()) {
            SlideDown();
        }
    }
    // Down and settled, the sheet would peek out under the bar as a strip.
    const bool settled = BarAnimator == nullptr || BarAnimator->Pose().OffsetY > -1.0f;
    // The offset runs from 0 at rest to -DrawerHeight when up. At -200 the sheet is still sliding
    // and stays; at -0.5 it is switched off.
    if (MenuSheet != nullptr && !panelOpened && settled && MenuSheet->ActiveSelf()) {
        MenuSheet->SetActive(false);
    }
}

void UIBottomPanel::RestartCarsMarker() {
    carMarkers = 0;
    if (CarsWarningMarker != nullptr) {
        CarsWarningMarker->UpdateMarker(0);
    }
}

void UIBottomPanel::CharacterUnlocked() {
    // Counts the unlocks since the characters menu was last opened, even when there is no badge to
    // show them.
    ++carMarkers;
    if (CarsWarningMarker != nullptr) {
        CarsWarningMarker->UpdateMarker(carMarkers);
    }
}

void UIBottomPanel::SetMenu(int menuIndex, UIPanel& panel) {
    // The index is not checked, so it must be a valid menu number. The button becomes usable only
    // now, when there is a panel behind it.
    MenuPanels[static_cast<std::size_t>(menuIndex)] = &panel;
    if (Button* button = MenuButtons[static_cast<std::size_t>(menuIndex)]) {
        button->Interactable = true;
    }
}

UIBottomPanel& UIBottomPanel::CreatePrefab(InterfaceBuild& build) {
    // Created before the drawer so that the drawer is drawn over it; a tap beside the drawer lands
    // here and closes the menu.
    Button& screen = UIPrefabs::DimScreen(build.MenuLayer, "ClosePanelScreen");
    screen.gameObject().SetActive(false);

    // The drawer: the bar on top, the menu sheet under it, below the screen until it rises.
    GameObject& drawer =
        UIPrefabs::Node(build.MenuLayer, "BottomPanel",
                        Rect{0, -UIStyle::BottomInset, 1080, UIStyle::BottomBarHeight}, Anchor::Bottom);
    // Kept inactive while its children and pointers are put together, and switched on at the end.
    drawer.SetActive(false);
    auto& bar = drawer.AddComponent<UIBottomPanel>();
    auto& animator = drawer.AddComponent<Animator>();
    animator.AddState({"Down", AnimatorState::When::Default, "", 0, {Motion::Slide(0, 0, 0.18f)}});
    // Negative Y is upwards. The settled test in Update relies on the "Down" state resting at
    // offset 0.
    animator.AddState({"Up", AnimatorState::When::Bool, MoveUp, 0, {Motion::Slide(0, -DrawerHeight, 0.25f)}});
    bar.BarAnimator = &animator;
    bar.ClosePanelScreen = &screen.gameObject();
    screen.OnClick.Subscribe([&bar] { bar.ClosePanel(); });

    // The drawer sits BottomInset above the screen's edge, so the sheet is taller by that amount
    // and still reaches the edge when raised.
    Image& sheet = UIPrefabs::Panel(
        drawer, "MenuSheet", Rect{0, UIStyle::BottomBarHeight, 1080, DrawerHeight + UIStyle::BottomInset},
        UIStyle::Card, 0.0f);
    // Lets the sheet take taps itself, so one between its controls does not fall through to the
    // closing screen behind.
    sheet.RaycastTarget = true;
    bar.MenuSheet = &sheet.gameObject();
    Image& background = UIPrefabs::Panel(drawer, "BarBackground", Rect{0, 0, 1080, UIStyle::BottomBarHeight},
                                         UIStyle::TitleBand, 40.0f);
    background.Outline = UIStyle::GoldOutline;
    background.OutlineWidth = 4.0f;
    background.RaycastTarget = true;

    // Five menus give slots of 216, each holding a button 200 wide with 8 on either side; button 2
    // starts at 440.
    constexpr float slot = 1080.0f / static_cast<float>(MenuCount);
    for (int i = 0; i < MenuCount; ++i) {
        const MenuButtonLook& look = MenuLooks[i];
        Image& face = UIPrefabs::Panel(
            drawer, look.Name,
            Rect{slot * static_cast<float>(i) + 8, 10, slot - 16, UIStyle::BottomBarHeight - 20},
            UIStyle::Card, 32.0f);
        face.Outline = UIStyle::CardBorder;
        face.OutlineWidth = 4.0f;
        auto& button = face.gameObject().AddComponent<Button>();
        button.Interactable = false;
        // `i` is captured by value because the loop variable is gone by the time the button is
        // pressed.
        button.OnClick.Subscribe([&bar, i] { bar.MenuButtonClicked(i); });
        bar.MenuButtons[static_cast<std::size_t>(i)] = &button;
        UIPrefabs::Picture(face.gameObject(), std::string(look.Name) + "Icon", Rect{0, 14, 112, 112},
                           look.Icon, Anchor::Top);
        auto& caption =
            UIPrefabs::Text(face.gameObject(), std::string(look.Name) + "Label", Rect{0, -12, slot - 24, 52},
                            look.Caption, UIStyle::CaptionSize, UIStyle::Text, Anchor::Bottom);
        caption.Bold = true;
        if (i == 0) {
            face.gameObject().AddComponent<UIChestsMarker>().Marker =
                &Badge(face.gameObject(), "ChestsMarker");
        }
        if (i == 2) {
            bar.CarsWarningMarker = &Badge(face.gameObject(), "CharactersMarker");
        }
        // This badge is handed to the manager instead of being kept by the bar, and it shows a
        // fixed mark where the characters badge shows a count.
        if (i == UpgradesMenu) {
            build.Manager.UpgradeWarning = &Badge(face.gameObject(), "UpgradesMarker");
            build.Manager.UpgradeWarning->Counter->Text = "!";
        }
    }
    drawer.SetActive(true);
    return bar;
}
