/*
 * Passes a team place's calls on to the hero box on the same object, and sends the box's taps back
 * out with the slot itself attached. SetBox must run before taps can reach the slot's handlers,
 * because it installs the box's callbacks.
 */
#include "ui/heroes/UIHeroTeamSlot.h"

#include "engine/GameObject.h"
#include "ui/heroes/UIHeroBox.h"

UIHeroBox& UIHeroTeamSlot::Box() {
    if (box == nullptr) {
        box = gameObject().GetComponent<UIHeroBox>();
    }
    return *box;
}

void UIHeroTeamSlot::SetBox() {
    Box().SetBox();
    Box().OnSelected = [this](bool selected, int heroId) { Selected(selected, heroId); };
    Box().OnRefused = [this](int) {
        if (OnRefused) {
            OnRefused(*this);
        }
    };
}

void UIHeroTeamSlot::AssignHero(const HeroData& hero) {
    AssignedHero = &hero;
    Box().SetBox(hero);
}

void UIHeroTeamSlot::ClearHero() {
    AssignedHero = nullptr;
    Box().SetBox();
}

void UIHeroTeamSlot::Unselect() {
    Box().Unselect(-1);
}

void UIHeroTeamSlot::RefreshBox() {
    Box().RefreshBox();
}

void UIHeroTeamSlot::SetActiveState(bool active) {
    if (active) {
        Box().ActivateCard();
    } else {
        Box().DeactivateCard();
    }
}

bool UIHeroTeamSlot::IsSelected() const {
    // Reads the pointer without looking the box up, so a slot whose box was never fetched counts
    // as not selected.
    return box != nullptr && box->selected;
}

void UIHeroTeamSlot::Selected(bool selected, int heroId) {
    if (OnSelected) {
        OnSelected(*this, selected, heroId, PositionType);
    }
}
