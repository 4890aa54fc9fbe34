/*
 * Lets the player choose a hero from a list and spend bolts on their level. The list's callback
 * runs SetHero, which fills the large box and records the id; RefreshObject then rebuilds the
 * button and the detail text from the controller's state. A selectedHero of -1 means nothing is
 * chosen and ends that redraw after the list. SetupPanel must run before the list can report a
 * choice, and running it again adds boxes just for heroes that have none.
 */
#include "ui/heroes/UIHeroUpgrade.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroTeamData.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/HeroesLook.h"
#include "ui/heroes/UIHeroBox.h"
#include "ui/heroes/UIHeroesList.h"

#include <algorithm>

namespace {

const char* const PickHint =
    "Pick a hero to train. Each level costs one bolt and adds one to the team's level "
    "while the hero is in the team.";

bool InTeam(int heroId) {
    const std::vector<int>& assigned = UIHeroesController::Instance->GetTeamData(0)->AssignedHeroes;
    return std::find(assigned.begin(), assigned.end(), heroId) != assigned.end();
}

} // namespace

void UIHeroUpgrade::SetupPanel() {
    HeroesList->SetupList(UIHeroesController::Instance->GetHeroesData());
    // Assignment replaces the handler, so repeating the setup after an unlock does not make
    // SetHero run twice per tap.
    HeroesList->OnSelected = [this](int id) { SetHero(id); };
}

void UIHeroUpgrade::OpenPanel() {
    ClearChoice();
    // ClearChoice resets the large box and the button, while this drops the mark in the list;
    // without it a card could stay selected with no hero shown.
    HeroesList->ClearSelection();
}

void UIHeroUpgrade::ClearChoice() {
    selectedHero = -1;
    SelectedHero->ClearBox();
    SelectedHero->Name->Text = "";
    SelectedHero->Level->Text = "";
    UpgradeButton->gameObject().SetActive(false);
    // An empty list means no hero has been unlocked, so the text points to recruiting instead of
    // asking for a pick.
    DetailText->Text =
        HeroesList->HeroesBoxes.empty() ? "No heroes yet: recruit one with a ticket first." : PickHint;
}

void UIHeroUpgrade::SetHero(int id) {
    // Both -1, sent when a selection is cleared, and an id the controller does not know end in the
    // cleared state.
    const HeroData* hero = id == -1 ? nullptr : UIHeroesController::Instance->GetHeroData(id);
    if (hero == nullptr) {
        ClearChoice();
        return;
    }
    SelectedHero->SetBox(*hero);
    UpgradeButton->gameObject().SetActive(true);
    selectedHero = id;
    // Comes last because RefreshObject reads the hero back from the large box and returns early
    // while selectedHero is -1.
    RefreshObject();
}

void UIHeroUpgrade::UpgradeHero() {
    UIHeroesController::Instance->UpgradeHero(selectedHero);
    UpgradeAnimator->SetTrigger(UpgradeTrigger);
    // The level and the bolts are read afresh here, so this has to follow the upgrade.
    RefreshObject();
}

void UIHeroUpgrade::RefreshObject() {
    // Done before the early return, so the cards are redrawn even when no hero is chosen.
    HeroesList->RefreshList();
    if (selectedHero == -1) {
        return;
    }
    const UIHeroesController& heroes = *UIHeroesController::Instance;
    const HeroData& hero = SelectedHero->Data();
    const bool atTop = hero.CurrentLevel >= hero.MaxLevel;
    const bool usable = heroes.CanLevelUpHero(selectedHero);
    // The top level is tested first, so a hero at level 10 of 10 reads TOP LEVEL rather than being
    // told a bolt is missing.
    HeroesLook::SetAction(*UpgradeButton, usable,
                          atTop ? "TOP LEVEL" : (usable ? "LEVEL UP FOR 1 BOLT" : "NEEDS 1 BOLT"));
    SelectedHero->RefreshBox();
    std::string detail = hero.Name + " takes " + HeroesLook::PositionsText(hero) + " places.";
    if (atTop) {
        detail += " Trained to the top.";
    } else if (InTeam(hero.ID)) {
        // One hero level counts as one team level, so a team at 12 reads 12 to 13.
        const int level = heroes.TeamLevel(0);
        detail += " A level makes the team " + TextFormatter::ToString(level) + " \u2192 " +
                  TextFormatter::ToString(level + 1) + ".";
    } else {
        detail += " Not in the team: a level counts once they are placed.";
    }
    detail += " Bolts: " + TextFormatter::ToString(UIEconomyController::Instance->Resource(Bolt)) + ".";
    DetailText->Text = detail;
}

UIHeroUpgrade& UIHeroUpgrade::CreatePrefab(GameObject& panelRoot) {
    GameObject& root = HeroesLook::SubPanel(panelRoot, "HeroUpgradePanel");
    auto& upgrade = root.AddComponent<UIHeroUpgrade>();
    upgrade.SelectedHero = &UIHeroBox::CreatePrefab(root, "SelectedHero", Rect{48, 0, 300, 400}, true);
    upgrade.SelectedHero->Selectible = false;
    upgrade.SelectedHero->BlankImage = "art/heroes/mystery";
    upgrade.UpgradeAnimator = &upgrade.SelectedHero->gameObject().AddComponent<Animator>();
    upgrade.UpgradeAnimator->AddState({"Rest", AnimatorState::When::Default, "", 0, {}});
    // The card fades up from 0.35 to 1 on a level-up. UpgradeHero fires the same UpgradeTrigger
    // constant; a different name here would leave the state unplayed.
    upgrade.UpgradeAnimator->AddState({"HeroUpgrade",
                                       AnimatorState::When::Trigger,
                                       UpgradeTrigger,
                                       0,
                                       {Motion::Fade(1.0f, 0.4f).From(0.35f)}});
    upgrade.DetailText = &UIPrefabs::Text(root, "HeroUpgradeDetail", Rect{384, 0, 648, 228}, PickHint,
                                          UIStyle::CaptionSize + 4.0f, UIStyle::Text);
    upgrade.DetailText->Wrap = true;
    upgrade.UpgradeButton = &UIPrefabs::TextButton(root, "UpgradeHeroButton", Rect{384, 248, 648, 152},
                                                   "LEVEL UP FOR 1 BOLT", UIStyle::Action);
    upgrade.UpgradeButton->OnClick.Subscribe([&upgrade] { upgrade.UpgradeHero(); });
    // Matches the initial selectedHero of -1; SetHero shows the button once a hero is chosen.
    upgrade.UpgradeButton->gameObject().SetActive(false);
    upgrade.HeroesList = &UIHeroesList::CreatePrefab(root, "UpgradeHeroesList", Rect{24, 432, 1032, 720},
                                                     "UpgradeListBox", 228.0f, 264.0f, true);
    return upgrade;
}
