#pragma once

#include "heroes/HeroData.h"
#include "ui/framework/UIObject.h"

#include <vector>

class Button;
class GameObject;
class Label;
class UIHeroesList;
class UIHeroesPanel;
class UIHeroTeamSlot;

// The team setup of the heroes panel: the places of team 0 laid out as its formation, the
// unlocked heroes not in it below, the team's level and the next adventure's rung. A hero goes
// in by choosing it and then a place, or a place and then a hero; two places one after the other
// swap their heroes. What cannot take part in the current choice is greyed out, and a tap on it
// says why. Every change goes to the team at once.
class UIHeroTeam : public UIObject {
public:
    UIHeroesPanel* HeroesPanel = nullptr;
    UIHeroesList* HeroesList = nullptr;
    std::vector<UIHeroTeamSlot*> AvaliblePlaces;
    Label* TeamLevel = nullptr;
    Label* CurrentAdventureLevel = nullptr;
    // What to do next, or why a choice was refused.
    Label* HintText = nullptr;
    Button* SendButton = nullptr;
    std::vector<int> PickedHeroes;
    std::vector<const HeroData*> HeroesToPick;
    UIHeroTeamSlot* activeTeamSlot = nullptr;
    const HeroData* activeHeroFromList = nullptr;

    // Wires the places and the list and draws them; again after every unlock.
    void SetupPanel();
    // Drops every choice and redraws places and list from the team.
    void ClearSelections();
    void OpenPanel() { ClearSelections(); }
    void RefreshObject() override;

    // The list's selection handler: a hero id, or -1 when the choice was cleared.
    void SetHero(int id);
    // A place's selection handler.
    void TeamSlotSelected(UIHeroTeamSlot& slot, bool selected, int heroId, int positionType);
    // Greys out the places hero `heroId` cannot take; -1 makes every place usable.
    void SetAvalibleSlots(int heroId);
    bool CheckIfHeroCanTakeSlot(const HeroData* hero, int positionId) const;

    // The sub-panel, hidden, under the heroes panel's root; one place per position of team 0.
    static UIHeroTeam& CreatePrefab(GameObject& panelRoot, UIHeroesPanel& heroesPanel);

private:
    void UnselectHeroSlot();
    void HeroSlotSelected(int id);
    void SetupTeamSlots();
    void SetupHeroesList();
    void Place(const HeroData& hero, const UIHeroTeamSlot& slot);
    void Refuse(const HeroData& hero, const UIHeroTeamSlot& slot);
    void SlotRefused(UIHeroTeamSlot& slot);
    // What to do when nothing is chosen.
    std::string StartHintText() const;
    void Hint(const std::string& text);
};
