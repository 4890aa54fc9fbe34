/*
 * Lets the player fill and rearrange the team with two taps: a hero and a place in either order,
 * or two places to swap. The first tap is remembered in activeHeroFromList or activeTeamSlot, and
 * these methods do not set one while the other is set. The second tap checks the move with the
 * heroes controller, writes it there, and calls ClearSelections, which redraws the places and the
 * list from the controller's data. SetupPanel connects the taps, so it has to run before the panel
 * can respond to them.
 */
#include "ui/heroes/UIHeroTeam.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroTeamData.h"
#include "ui/framework/UIHeroesController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/HeroesLook.h"
#include "ui/heroes/UIHeroBox.h"
#include "ui/heroes/UIHeroTeamSlot.h"
#include "ui/heroes/UIHeroesList.h"
#include "ui/heroes/UIHeroesPanel.h"

#include <algorithm>
#include <map>

namespace {

// The index of the team edited here, passed with each team call to the controller.
constexpr int Team = 0;
const char* const StartHint = "Tap a hero, then a place for them. Tap two places to swap.";

UIHeroesController& Heroes() {
    return *UIHeroesController::Instance;
}

} // namespace

void UIHeroTeam::SetupPanel() {
    for (UIHeroTeamSlot* slot : AvaliblePlaces) {
        slot->SetBox();
        slot->OnSelected = [this](UIHeroTeamSlot& tapped, bool selected, int heroId, int type) {
            TeamSlotSelected(tapped, selected, heroId, type);
        };
        slot->OnRefused = [this](UIHeroTeamSlot& tapped) { SlotRefused(tapped); };
    }
    // The places come first because they fill PickedHeroes, which the list uses to leave out
    // heroes already placed.
    SetupTeamSlots();
    SetupHeroesList();
    HeroesList->OnSelected = [this](int id) { SetHero(id); };
    // While a hero is chosen the hint names that hero, whichever greyed card was tapped.
    HeroesList->OnRefused = [this](int) {
        if (activeHeroFromList != nullptr) {
            Hint("Tap " + activeHeroFromList->Name + " again to choose someone else.");
        }
    };
}

// Ends a finished move and drops a half-made one. Both choices are forgotten before the redraw,
// and the hint comes last because its text depends on how many heroes the rebuilt list shows.
void UIHeroTeam::ClearSelections() {
    HeroesList->ActivateCards();
    HeroesList->ClearSelection();
    UnselectHeroSlot();
    activeTeamSlot = nullptr;
    for (UIHeroTeamSlot* slot : AvaliblePlaces) {
        slot->Unselect();
        slot->SetActiveState(true);
    }
    SetupTeamSlots();
    SetupHeroesList();
    Hint(StartHintText());
}

// Passing -1 makes all places active again, since no hero limits them any more.
void UIHeroTeam::UnselectHeroSlot() {
    HeroesList->ActivateCards();
    activeHeroFromList = nullptr;
    SetAvalibleSlots(-1);
}

// A place's index is its position in AssignedHeroes. The list may be shorter than the places: {4,
// -1} with three places puts hero 4 in the first, empties the other two and leaves PickedHeroes as
// {4}.
void UIHeroTeam::SetupTeamSlots() {
    PickedHeroes.clear();
    const std::vector<int>& assigned = Heroes().GetTeamData(Team)->AssignedHeroes;
    for (std::size_t i = 0; i < AvaliblePlaces.size(); ++i) {
        const HeroData* hero =
            i < assigned.size() && assigned[i] != -1 ? Heroes().GetHeroData(assigned[i]) : nullptr;
        // Redrawn from the team both ways, so a place a hero left shows empty.
        if (hero == nullptr) {
            AvaliblePlaces[i]->ClearHero();
            continue;
        }
        AvaliblePlaces[i]->AssignHero(*hero);
        PickedHeroes.push_back(hero->ID);
    }
}

// HeroesToPick points into the controller's roster, so it is rebuilt from scratch here instead of
// being patched. With heroes 1, 2 and 3 and hero 2 in the team, the list is set up with all three
// but shows 1 and 3.
void UIHeroTeam::SetupHeroesList() {
    HeroesToPick.clear();
    const std::vector<HeroData>& roster = Heroes().GetHeroesData();
    for (const HeroData& hero : roster) {
        if (std::find(PickedHeroes.begin(), PickedHeroes.end(), hero.ID) == PickedHeroes.end()) {
            HeroesToPick.push_back(&hero);
        }
    }
    HeroesList->SetupList(roster);
    HeroesList->ShowBoxes(HeroesToPick);
}

// An id of -1 means that no hero is chosen in the list any longer.
void UIHeroTeam::SetHero(int id) {
    if (id == -1) {
        UnselectHeroSlot();
        Hint(StartHintText());
        return;
    }
    HeroSlotSelected(id);
}

void UIHeroTeam::HeroSlotSelected(int id) {
    const HeroData* hero = Heroes().GetHeroData(id);
    if (hero == nullptr) {
        return;
    }
    // A place was tapped first, so this hero completes the move. On a refusal the place stays
    // chosen and the list's selection is cleared, so another hero can be tried straight away.
    if (activeTeamSlot != nullptr) {
        if (!CheckIfHeroCanTakeSlot(hero, activeTeamSlot->PositionId)) {
            HeroesList->ClearSelection();
            Refuse(*hero, *activeTeamSlot);
            return;
        }
        Place(*hero, *activeTeamSlot);
        ClearSelections();
        return;
    }
    // The hero comes first: the choice is remembered and the places that cannot take this hero are
    // greyed out until a place is tapped or the choice is dropped.
    if (activeHeroFromList == nullptr) {
        activeHeroFromList = hero;
        SetAvalibleSlots(id);
        HeroesList->DeactivateCards(hero->ID);
        Hint(hero->Name + " takes " + HeroesLook::PositionsText(*hero) + " places. Tap one.");
        return;
    }
    if (activeHeroFromList == hero) {
        HeroesList->ClearSelection();
        activeHeroFromList = nullptr;
    }
}

// The cases are tested in a fixed order: the same place again cancels, a second place swaps, a
// first place with no hero chosen is remembered, and a place tapped after a hero receives that
// hero. The cancel test must come first, or a place would be swapped with itself.
void UIHeroTeam::TeamSlotSelected(UIHeroTeamSlot& slot, bool /*selected*/, int /*heroId*/, int positionType) {
    if (activeTeamSlot == &slot) {
        activeTeamSlot = nullptr;
        SetAvalibleSlots(-1);
        Hint(StartHintText());
        return;
    }
    if (activeTeamSlot != nullptr) {
        UIHeroTeamSlot& first = *activeTeamSlot;
        // Either pointer may be null, which stands for an empty place; a swap with an empty place
        // is simply a move.
        const HeroData* moving = first.AssignedHero;
        const HeroData* other = slot.AssignedHero;
        // Both directions are checked before anything is written, so a refused swap leaves the
        // team unchanged and the first place still chosen.
        if (!CheckIfHeroCanTakeSlot(other, first.PositionId) ||
            !CheckIfHeroCanTakeSlot(moving, slot.PositionId)) {
            slot.Unselect();
            // An empty place passes the check, so the hero that failed it is not null and can be
            // named in the refusal.
            if (!CheckIfHeroCanTakeSlot(other, first.PositionId)) {
                Refuse(*other, first);
            } else {
                Refuse(*moving, slot);
            }
            return;
        }
        // With hero 4 in place 0 and place 2 empty, other is null: place 0 is emptied, then hero 4
        // is assigned to place 2.
        if (other != nullptr) {
            Place(*other, first);
        } else {
            Heroes().RemoveHeroFromPosition(Team, first.PositionId);
        }
        if (moving != nullptr) {
            Place(*moving, slot);
        } else {
            Heroes().RemoveHeroFromPosition(Team, slot.PositionId);
        }
        ClearSelections();
        return;
    }
    if (activeHeroFromList == nullptr) {
        activeTeamSlot = &slot;
        // The greying covers one direction, where the chosen hero may go. Whether the other
        // place's hero may come back here is checked at the second tap. An empty place has no hero
        // to limit the choice, so nothing is greyed.
        if (slot.AssignedHero != nullptr) {
            SetAvalibleSlots(slot.AssignedHero->ID);
            Hint(slot.AssignedHero->Name + " is chosen: tap a hero to put here, or another place to swap.");
        } else {
            Hint("A " + HeroesLook::PositionTypeName(positionType) + " place: tap a hero to put here.");
        }
        return;
    }
    const HeroData& hero = *activeHeroFromList;
    // After a refusal activeHeroFromList is kept, so the player can go on to tap another place.
    if (!CheckIfHeroCanTakeSlot(&hero, slot.PositionId)) {
        slot.Unselect();
        Refuse(hero, slot);
        return;
    }
    Place(hero, slot);
    ClearSelections();
}

void UIHeroTeam::SetAvalibleSlots(int heroId) {
    for (UIHeroTeamSlot* slot : AvaliblePlaces) {
        slot->SetActiveState(heroId == -1 ||
                             Heroes().CanAssignHeroToPosition(heroId, Team, slot->PositionId));
    }
}

// No hero fits anywhere, so a false result also tells the caller that the hero is not null.
bool UIHeroTeam::CheckIfHeroCanTakeSlot(const HeroData* hero, int positionId) const {
    return hero == nullptr || Heroes().CanAssignHeroToPosition(hero->ID, Team, positionId);
}

// Writes to the controller without a check of its own and leaves the slot's picture alone. Callers
// test CheckIfHeroCanTakeSlot first and call ClearSelections afterwards to redraw.
void UIHeroTeam::Place(const HeroData& hero, const UIHeroTeamSlot& slot) {
    Heroes().AssignHeroToPosition(hero.ID, Team, slot.PositionId);
}

void UIHeroTeam::Refuse(const HeroData& hero, const UIHeroTeamSlot& slot) {
    Hint(hero.Name + " can't take a " + HeroesLook::PositionTypeName(slot.PositionType) + " place: only " +
         HeroesLook::PositionsText(hero) + ".");
}

// The hero to blame is the one chosen in the list or, failing that, the one standing in the chosen
// place. With neither, the hint stays as it is.
void UIHeroTeam::SlotRefused(UIHeroTeamSlot& slot) {
    const HeroData* chosen = activeHeroFromList != nullptr
                                 ? activeHeroFromList
                                 : (activeTeamSlot != nullptr ? activeTeamSlot->AssignedHero : nullptr);
    if (chosen != nullptr) {
        Refuse(*chosen, slot);
    }
}

// An empty list has two causes, told apart by its boxes: no boxes means there are no heroes, while
// boxes with none shown means they are all placed. The list must be set up before this is asked.
std::string UIHeroTeam::StartHintText() const {
    if (HeroesList->ShownCount() > 0) {
        return StartHint;
    }
    return HeroesList->HeroesBoxes.empty() ? "No heroes yet: RECRUIT one with a ticket, then place them here."
                                           : "Every hero is in the team. Tap two places to swap them.";
}

void UIHeroTeam::Hint(const std::string& text) {
    HintText->Text = text;
}

void UIHeroTeam::RefreshObject() {
    UIHeroesController& heroes = Heroes();
    TeamLevel->Text = TextFormatter::ToString(heroes.TeamLevel(Team));
    // No current adventure means the ladder is finished. A running adventure also disables the
    // button, but its caption stays "SEND TEAM".
    const bool ladderLeft = heroes.CurrentAdventure() != nullptr;
    CurrentAdventureLevel->Text =
        ladderLeft ? "Level " + TextFormatter::ToString(heroes.CurrentAdventureID()) : "Ladder climbed";
    // The end of the ladder has nothing left to start.
    HeroesLook::SetAction(*SendButton, ladderLeft && !heroes.AdventureRunning(),
                          ladderLeft ? "SEND TEAM" : "All won!");
    HeroesList->RefreshList();
    for (UIHeroTeamSlot* slot : AvaliblePlaces) {
        slot->RefreshBox();
    }
}

// Lays out the panel from the team's position types, so the controller must already hold the team.
// Rows are stacked downwards through y, and what follows is placed from where the last row ended.
UIHeroTeam& UIHeroTeam::CreatePrefab(GameObject& panelRoot, UIHeroesPanel& heroesPanel) {
    GameObject& root = HeroesLook::SubPanel(panelRoot, "HeroTeamPanel");
    auto& team = root.AddComponent<UIHeroTeam>();
    team.HeroesPanel = &heroesPanel;

    // The formation: one row per position type, the highest type at the top, Lantern last.
    constexpr float slotWidth = 200.0f;
    constexpr float slotHeight = 184.0f;
    constexpr float rowStep = slotHeight + 8.0f;
    constexpr float columnStep = slotWidth + 24.0f;
    const std::vector<int>& types = UIHeroesController::Instance->GetTeamData(Team)->PositionsTypes;
    // Groups the positions by type, highest type first: types {0, 1, 1, 2} give the rows {3}, {1,
    // 2} and {0}.
    std::map<int, std::vector<int>, std::greater<>> rows;
    for (std::size_t i = 0; i < types.size(); ++i) {
        rows[types[i]].push_back(static_cast<int>(i));
    }
    Image& pitch = UIPrefabs::Panel(root, "HeroTeamPitch",
                                    Rect{24, 0, 1032, static_cast<float>(rows.size()) * rowStep + 8},
                                    Color::Hex(0xCFE9B8), 32.0f);
    pitch.Outline = Color::Hex(0x8BD47A);
    pitch.OutlineWidth = 4.0f;
    // Sized in advance because the rows visit positions out of order. Each slot must sit at the
    // index of its own position, as SetupTeamSlots matches the two by index.
    team.AvaliblePlaces.resize(types.size(), nullptr);
    float y = 12.0f;
    for (const auto& [type, positions] : rows) {
        // The last column has no gap after it, hence the 24 taken off. Three places are 648 wide,
        // so the row starts at 24 + 192 = 216.
        const float width = static_cast<float>(positions.size()) * columnStep - 24.0f;
        float x = 24.0f + (1032.0f - width) * 0.5f;
        for (const int position : positions) {
            const std::string name = "TeamSlot" + std::to_string(position);
            UIHeroBox& box = UIHeroBox::CreatePrefab(root, name, Rect{x, y, slotWidth, slotHeight}, false);
            box.BlankImage = "art/heroes/empty_place";
            UIPrefabs::Picture(box.gameObject(), name + "Type", Rect{-14, -14, 64, 64},
                               HeroesLook::PositionEmblem(type));
            auto& slot = box.gameObject().AddComponent<UIHeroTeamSlot>();
            slot.PositionId = position;
            slot.PositionType = type;
            slot.box = &box;
            team.AvaliblePlaces[static_cast<std::size_t>(position)] = &slot;
            x += columnStep;
        }
        y += rowStep;
    }

    // The last row has room at its sides for the team's level and the send button.
    const float lastRow = y - rowStep;
    Image& levelCard = UIPrefabs::Panel(root, "TeamLevelCard", Rect{48, lastRow + 16, 300, slotHeight - 32},
                                        UIStyle::RowTint, 24.0f);
    HeroesLook::Caption(levelCard.gameObject(), "TeamLevelCaption", Rect{0, 10, 300, 44}, "Team level");
    team.TeamLevel = &HeroesLook::Figure(levelCard.gameObject(), "TeamLevel", Rect{0, 56, 300, 80}, "");
    team.CurrentAdventureLevel = &UIPrefabs::Text(root, "CurrentAdventureLevel", Rect{708, lastRow, 324, 40},
                                                  "", UIStyle::BodySize, UIStyle::Text);
    team.CurrentAdventureLevel->Bold = true;
    team.SendButton = &UIPrefabs::TextButton(root, "SendTeamButton", Rect{708, lastRow + 40, 324, 144},
                                             "SEND TEAM", UIStyle::Action);
    // The handler keeps a reference to the heroes panel, which must outlive this button.
    team.SendButton->OnClick.Subscribe([&heroesPanel] { heroesPanel.OpenAdventure(); });

    // The list gets the height left under the rows and the hint: three rows put listTop at 596 and
    // leave 1152 - 596 - 84 = 472.
    const float listTop = y + 8.0f;
    team.HintText = &UIPrefabs::Text(root, "HeroTeamHint", Rect{40, listTop, 1000, 80}, StartHint,
                                     UIStyle::CaptionSize, UIStyle::Text);
    team.HintText->Wrap = true;
    team.HeroesList =
        &UIHeroesList::CreatePrefab(root, "TeamHeroesList", Rect{24, listTop + 84, 1032, 1152 - listTop - 84},
                                    "TeamListBox", 228.0f, 264.0f, true);
    return team;
}
