#pragma once

#include "engine/Component.h"
#include "heroes/HeroTeamData.h"

#include <vector>

class HeroesManager;

// The teams' positions: places heroes into positions whose type they list, at most once per
// team, and sums a team's level for adventures. A team is named by its place in the list, a
// position by its index. The records are the catalogue's; their positions change in place.
class HeroTeamManager : public Component {
public:
    // Empty positions count as a level-10 stand-in, so a team is never weaker than that.
    static constexpr int EmptyPositionLevel = 10;

    void Init(HeroesManager& heroesManager, std::vector<HeroTeamData>& teamsData);

    // The team at that place in the list, or nullptr.
    HeroTeamData* GetTeamData(int id) const;
    // False as well for a team or position that does not exist.
    bool CanAssignHeroToPosition(int heroId, int teamId, int positionId) const;
    // Moves the hero into the position, out of any other position of that team, and the former
    // holder out of the team; a hero who cannot take the position changes nothing.
    void AssignHeroToPosition(int heroId, int teamId, int positionId);
    // Empties the position (the team setup does this when it swaps with an empty slot).
    void RemoveHeroFromPosition(int teamId, int positionId);
    int TeamLevel(int teamId) const;

    const std::vector<HeroTeamData>& Teams() const { return *_teamsData; }

private:
    HeroesManager* _heroesManager = nullptr;
    std::vector<HeroTeamData>* _teamsData = nullptr;
};
