/*
 * Spends a ticket on a hero and plays the reel that reveals them. UnlockHero takes the hero from
 * the controller first and only then sets up the reel, keeping the result in _won until ShowWon
 * presents it. ShowWon runs either from the delayed call or from the next OpenPanel, so a spin cut
 * short by leaving still gets its result shown. _spinning holds off a second unlock in the
 * meantime.
 */
#include "ui/heroes/UIHeroUnlock.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/HeroesLook.h"
#include "ui/heroes/SpinMachine.h"
#include "ui/heroes/UIHeroBox.h"

#include <vector>

namespace {

const char* const Invitation = "Spend a ticket to meet a new hero. Every fifth adventure won pays a ticket.";

} // namespace

void UIHeroUnlock::OpenPanel() {
    UnlockedHero->ClearBox();
    UnlockedHero->Name->Text = "";
    UnlockedHero->Level->Text = "";
    // A hero still in _won was unlocked earlier but not yet presented, so the result replaces the
    // invitation at once.
    if (_won != nullptr) {
        SpinMachine->StopSpin();
        ShowWon();
    } else {
        ResultText->Text = Invitation;
    }
    RefreshObject();
}

void UIHeroUnlock::OnHidden() {
    // Hiding the view drops the wait that would end the spin, so the spin ends here; the hero
    // stays to be shown when the view opens again.
    _spinning = false;
}

void UIHeroUnlock::RefreshObject() {
    const UIHeroesController& heroes = *UIHeroesController::Instance;
    const double tickets = UIEconomyController::Instance->Resource(Ticket);
    TicketsText->Text = "Tickets: " + TextFormatter::ToString(tickets);
    // Tested before the ticket check, so with no hero left the caption says that instead of asking
    // for a ticket.
    if (!heroes.AreHeroesForUnlockLeft()) {
        HeroesLook::SetAction(*UnlockButton, false, "EVERY HERO FOUND");
    } else if (!heroes.CanUnlockHero()) {
        HeroesLook::SetAction(*UnlockButton, false, "NEEDS 1 TICKET");
    } else {
        // Also reached during a spin when another ticket is at hand; _spinning then keeps the
        // button off under the same caption.
        HeroesLook::SetAction(*UnlockButton, !_spinning, "RECRUIT FOR 1 TICKET");
    }
}

void UIHeroUnlock::UnlockHero() {
    UIHeroesController& heroes = *UIHeroesController::Instance;
    if (!heroes.CanUnlockHero() || _spinning) {
        return;
    }
    const HeroData* won = heroes.UnlockRandomHero();
    if (won == nullptr) {
        return;
    }
    const std::vector<HeroData*> rest = heroes.GetHeroesForUnlockingData();
    // The reel runs through the next hero still locked; after the last one, through mystery cards.
    std::vector<const HeroData*> reel(SpinMachine::BoxCount, rest.empty() ? nullptr : rest.front());
    // The hero won sits in the last box and the other boxes share one filler. back() needs
    // BoxCount to be at least 1.
    reel.back() = won;
    SpinMachine->SetupSpinMachine(reel);
    SpinMachine->Spin();
    // Set before RefreshObject below, which reads it to switch the button off.
    _spinning = true;
    _won = won;
    UnlockedHero->ClearBox();
    ResultText->Text = "The reel is spinning...";
    RefreshObject();
    // Waits as long as the spin lasts. If the view is hidden first, this wait is dropped and
    // OpenPanel finds the hero in _won.
    Invoke(SpinMachine::SpinSeconds, [this] { ShowWon(); });
}

void UIHeroUnlock::ShowWon() {
    // Needs _won to be set. The reference is to the hero data and not to the member, so clearing
    // _won next does not affect it.
    const HeroData& hero = *_won;
    _won = nullptr;
    _spinning = false;
    UnlockedHero->SetBox(hero);
    ResultText->Text =
        hero.Name + " joins your heroes! Takes " + HeroesLook::PositionsText(hero) + " places.";
    if (!UIHeroesController::Instance->AreHeroesForUnlockLeft()) {
        ResultText->Text += " That was the last one: every hero is found.";
    }
    // Comes after _spinning is cleared, so the button can be used again if another ticket and hero
    // remain.
    RefreshObject();
}

UIHeroUnlock& UIHeroUnlock::CreatePrefab(GameObject& panelRoot) {
    GameObject& root = HeroesLook::SubPanel(panelRoot, "HeroUnlockPanel");
    auto& unlock = root.AddComponent<UIHeroUnlock>();
    Image& tickets = UIPrefabs::Panel(root, "HeroUnlockTicketsRow", Rect{0, 0, 520, 100}, UIStyle::RowTint,
                                      24.0f, Anchor::Top);
    UIPrefabs::Picture(tickets.gameObject(), "HeroUnlockTicketsIcon", Rect{40, 10, 80, 80},
                       "art/icons/tickets");
    unlock.TicketsText = &UIPrefabs::Text(tickets.gameObject(), "HeroUnlockTickets", Rect{130, 0, 360, 100},
                                          "", UIStyle::NumberSize, UIStyle::Text);
    unlock.TicketsText->Bold = true;
    unlock.SpinMachine = &SpinMachine::CreatePrefab(root, Rect{162, 140, 756, 300});

    unlock.UnlockedHero = &UIHeroBox::CreatePrefab(root, "UnlockedHero", Rect{48, 500, 300, 380}, true);
    unlock.UnlockedHero->Selectible = false;
    unlock.UnlockedHero->BlankImage = "art/heroes/mystery";
    unlock.UnlockedHero->SetBox();
    unlock.ResultText = &UIPrefabs::Text(root, "HeroUnlockResult", Rect{380, 500, 652, 380}, Invitation,
                                         UIStyle::BodySize, UIStyle::Text);
    unlock.ResultText->Wrap = true;
    unlock.UnlockButton =
        &UIPrefabs::TextButton(root, "UnlockHeroButton", Rect{0, 940, 720, 168}, "RECRUIT FOR 1 TICKET",
                               UIStyle::Action, Anchor::Top, UIStyle::NumberSize);
    // The capture refers to the component itself, so the handler stays valid after this function
    // returns, for as long as the component lives.
    unlock.UnlockButton->OnClick.Subscribe([&unlock] { unlock.UnlockHero(); });
    return unlock;
}
