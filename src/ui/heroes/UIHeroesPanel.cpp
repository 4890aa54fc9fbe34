/*
 * Switches the heroes menu between team setup, adventure, training and recruiting. Opening one of
 * these views hides all four sub-panels, activates the one wanted, lets it draw itself and then
 * picks the header buttons through ShowButtons. OpenPanel is the way in: it runs the one-time
 * setup and chooses the first view from the controller's state. When a bottom bar is attached,
 * opening and leaving pass through it, so the drawer and the panel move together.
 */
#include "ui/heroes/UIHeroesPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/UIHeroAdventure.h"
#include "ui/heroes/UIHeroTeam.h"
#include "ui/heroes/UIHeroUnlock.h"
#include "ui/heroes/UIHeroUpgrade.h"
#include "ui/menus/UIBottomPanel.h"

#include <array>

namespace {

// The look of one navigation button. Its index in the table is the number that ShowButtons takes.
struct NavigationLook {
    const char* Name;
    const char* Caption;
    float Width;
};

// Button 0 is the round close cross; the others are captioned.
constexpr std::array<NavigationLook, UIHeroesPanel::ButtonCount> Navigation = {{
    {"HeroesCloseButton", "", UIStyle::CloseButton},
    {"HeroesBackFromTrainingButton", "BACK", 220},
    {"HeroesTrainingButton", "TRAIN", 230},
    {"HeroesRecruitButton", "RECRUIT", 260},
    {"HeroesRecruitFromTrainingButton", "RECRUIT", 260},
    {"HeroesBackFromRecruitButton", "BACK", 220},
    {"HeroesCollectButton", "COLLECT", 440},
}};

// Must stay equal to the index of HeroesCollectButton in the table; this button sits at the bottom
// and is kept out of the header row.
constexpr int CollectButton = 6;

} // namespace

void UIHeroesPanel::OpenPanel() {
    // A drawer menu: opened from elsewhere, it goes through the bar so the drawer rises with it.
    if (BottomPanel != nullptr && BottomPanel->currentlyOpenMenu != HeroesMenu) {
        // The test on currentlyOpenMenu keeps this from going round in circles: once the bar has
        // HeroesMenu as its open menu, a further call falls through to the code below.
        BottomPanel->MenuButtonClicked(HeroesMenu);
        return;
    }
    if (!panelsSet) {
        SetupPanels();
    }
    for (Button* button : PanelButtons) {
        button->gameObject().SetActive(false);
    }
    SetPanel();
    gameObject().SetActive(true);
    // A running adventure comes first, then an outcome waiting to be claimed; team setup is what
    // remains when there is neither.
    if (UIHeroesController::Instance->AdventureRunning()) {
        OpenAdventure();
    } else if (AdventurePanel->AwaitingClaim()) {
        // Closed (or the game quit) before the claim: the outcome is still there to claim.
        HideSubPanels();
        AdventurePanel->gameObject().SetActive(true);
        AdventurePanel->ShowClaim();
        ShowButtons({0}, "Adventure");
    } else {
        OpenTeamSetup();
    }
}

void UIHeroesPanel::ClosePanel() {
    // Switching menus closes this one after the next has registered itself.
    if (ActivePanel == this) {
        ClearPanel();
    }
    gameObject().SetActive(false);
}

void UIHeroesPanel::SetupPanels() {
    HideSubPanels();
    HeroUpgradePanel->SetupPanel();
    HeroTeamPanel->SetupPanel();
    panelsSet = true;
    // panelsSet lets this run once through OpenPanel. A second subscription would reload the
    // panels twice for one unlock, which is why ReloadPanels repeats the setups without
    // subscribing.
    UIHeroesController::Instance->HeroUnlocked.Subscribe([this] { ReloadPanels(); });
}

void UIHeroesPanel::ReloadPanels() {
    HeroUpgradePanel->SetupPanel();
    HeroTeamPanel->SetupPanel();
}

void UIHeroesPanel::HideSubPanels() {
    HeroUpgradePanel->gameObject().SetActive(false);
    HeroTeamPanel->gameObject().SetActive(false);
    AdventurePanel->gameObject().SetActive(false);
    HeroUnlockPanel->gameObject().SetActive(false);
}

void UIHeroesPanel::ShowButtons(std::initializer_list<int> shown, const char* title) {
    for (Button* button : PanelButtons) {
        button->gameObject().SetActive(false);
    }
    // The header's buttons line up from the right edge in the order given.
    float right = 1080.0f - UIStyle::Margin;
    // Walks backwards because positions are worked out from the right edge. For {2, 3, 0} the
    // close cross goes rightmost, RECRUIT ends one Gap to its left, and TRAIN one Gap left of
    // that.
    for (auto index = std::rbegin(shown); index != std::rend(shown); ++index) {
        GameObject& object = PanelButtons[static_cast<std::size_t>(*index)]->gameObject();
        object.SetActive(true);
        // Shown where CreatePrefab put it, and skipped here so that it takes no room in the header
        // row.
        if (*index == CollectButton) {
            continue;
        }
        Rect& local = object.GetComponent<RectTransform>()->Local;
        local.X = right - local.Width;
        right = local.X - UIStyle::Gap;
    }
    // A null title keeps the one already shown.
    if (title != nullptr) {
        Title->Text = title;
    }
}

void UIHeroesPanel::OpenTeamSetup() {
    HideSubPanels();
    HeroTeamPanel->gameObject().SetActive(true);
    HeroTeamPanel->ClearSelections();
    HeroTeamPanel->RefreshObject();
    ShowButtons({2, 3, 0}, "Team");
}

void UIHeroesPanel::OpenAdventure() {
    // Comes before the sub-panel opens, so that it draws the state after the start. OpenPanel also
    // leads here while an adventure is already running, so the call is made in that case too.
    UIHeroesController::Instance->StartNextAdventure(0);
    HideSubPanels();
    AdventurePanel->gameObject().SetActive(true);
    AdventurePanel->OpenPanel();
    ShowButtons({0}, "Adventure");
}

void UIHeroesPanel::OpenHeroUpgrade() {
    HideSubPanels();
    HeroUpgradePanel->gameObject().SetActive(true);
    HeroUpgradePanel->OpenPanel();
    // Index 4 is a second RECRUIT button, separate from index 3 in team setup. The close cross is
    // not listed, so BACK takes its place here.
    ShowButtons({1, 4}, "Training");
}

void UIHeroesPanel::OpenHeroUnlock() {
    HideSubPanels();
    HeroUnlockPanel->gameObject().SetActive(true);
    HeroUnlockPanel->OpenPanel();
    ShowButtons({5}, "Recruit");
}

void UIHeroesPanel::OpenRewardPanel() {
    // Changes just the buttons and the title; the sub-panel that was open stays visible.
    ShowButtons({CollectButton}, "Rewards");
}

void UIHeroesPanel::Leave() {
    // Inside the drawer, leaving means sliding the bar down with the panel in it.
    if (BottomPanel != nullptr && BottomPanel->currentlyOpenMenu == HeroesMenu) {
        // This closes the bar, not this panel directly; ClosePanel below is for a panel outside
        // the drawer.
        BottomPanel->ClosePanel();
        return;
    }
    ClosePanel();
}

UIHeroesPanel& UIHeroesPanel::CreatePrefab(GameObject& parent) {
    GameObject& root =
        UIPrefabs::Node(parent, "HeroesPanel", Rect{0, 0, 0, UIStyle::BottomInset}, Anchor::Stretch);
    // Starts hidden; OpenPanel activates the root once its content is ready.
    root.SetActive(false);
    auto& panel = root.AddComponent<UIHeroesPanel>();
    panel.Title = &UIPrefabs::Text(root, "HeroesPanelTitle", Rect{40, 24, 420, 120}, "Team",
                                   UIStyle::TitleSize, UIStyle::Text);
    panel.Title->Bold = true;
    panel.Title->Align = TextAlign::Left;

    for (std::size_t i = 0; i < Navigation.size(); ++i) {
        const NavigationLook& look = Navigation[i];
        Button* button = nullptr;
        if (i == 0) {
            // X is 0 for the header buttons because ShowButtons works it out each time from the
            // set shown; only Y and the size given here last.
            button = &UIPrefabs::CloseButton(root, look.Name, Rect{0, 36, look.Width, look.Width},
                                             Anchor::TopLeft);
        } else if (static_cast<int>(i) == CollectButton) {
            button = &UIPrefabs::TextButton(root, look.Name, Rect{0, -24, look.Width, 160}, look.Caption,
                                            UIStyle::Action, Anchor::Bottom, UIStyle::NumberSize);
        } else {
            button = &UIPrefabs::TextButton(root, look.Name, Rect{0, 16, look.Width, 144}, look.Caption,
                                            UIStyle::TitleBand);
            button->gameObject().GetComponent<Image>()->Outline = UIStyle::GoldOutline;
        }
        button->gameObject().SetActive(false);
        // Pushed in table order, which ShowButtons relies on when it uses a table index to find a
        // button.
        panel.PanelButtons.push_back(button);
    }
    return panel;
}
