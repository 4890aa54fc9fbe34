#pragma once

#include "engine/Component.h"
#include "heroes/HeroData.h"

#include <functional>

class UIHeroBox;

// One place of team 0 in the team setup: its position, the type of hero it takes, the hero in
// it, and its hero box on the same object. Its box's taps come here and go on to the one handler
// with the slot, the selection, the hero id and the position type.
class UIHeroTeamSlot : public Component {
public:
    int PositionId = 0;
    int PositionType = 0;
    const HeroData* AssignedHero = nullptr;
    UIHeroBox* box = nullptr;
    std::function<void(UIHeroTeamSlot&, bool, int, int)> OnSelected;
    // A tap while the slot is greyed out.
    std::function<void(UIHeroTeamSlot&)> OnRefused;

    // Drawn empty, with the box's taps routed to the slot.
    void SetBox();
    void AssignHero(const HeroData& hero);
    void ClearHero();
    void Unselect();
    void RefreshBox();
    void SetActiveState(bool active);
    bool IsSelected() const;

private:
    void Selected(bool selected, int heroId);
    UIHeroBox& Box();
};
