/*
 * Edits team line-ups in place, through pointers that Init must set before any other call. Each
 * request finds its team by list index; an assignment then asks HeroesManager whether the hero
 * fits the type of that position. Unknown teams and positions are refused quietly, and a team's
 * level is summed from the roster on each call.
 */
#include "heroes/HeroTeamManager.h"

#include "heroes/HeroesManager.h"

void HeroTeamManager::Init(HeroesManager& heroesManager, std::vector<HeroTeamData>& teamsData) {
    _heroesManager = &heroesManager;
    _teamsData = &teamsData;
}

HeroTeamData* HeroTeamManager::GetTeamData(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= _teamsData->size()) {
        return nullptr;
    }
    return &(*_teamsData)[static_cast<std::size_t>(id)];
}

bool HeroTeamManager::CanAssignHeroToPosition(int heroId, int teamId, int positionId) const {
    const HeroTeamData* team = GetTeamData(teamId);
    // Positions come from the interface; one past the team's end must not read past its types.
    if (team == nullptr || positionId < 0 ||
        static_cast<std::size_t>(positionId) >= team->PositionsTypes.size() ||
        static_cast<std::size_t>(positionId) >= team->AssignedHeroes.size()) {
        return false;
    }
    return _heroesManager->CanTakePosition(heroId,
                                           team->PositionsTypes[static_cast<std::size_t>(positionId)]);
}

void HeroTeamManager::AssignHeroToPosition(int heroId, int teamId, int positionId) {
    if (!CanAssignHeroToPosition(heroId, teamId, positionId)) {
        return;
    }
    HeroTeamData& team = *GetTeamData(teamId);
    // Clearing must come before the write, or it would wipe the new slot too. Moving hero 7 from
    // slot 2 to slot 5 sets slot 2 to -1, then slot 5 to 7.
    for (int& assigned : team.AssignedHeroes) {
        if (assigned == heroId) {
            assigned = -1;
        }
    }
    team.AssignedHeroes[static_cast<std::size_t>(positionId)] = heroId;
}

void HeroTeamManager::RemoveHeroFromPosition(int teamId, int positionId) {
    HeroTeamData* team = GetTeamData(teamId);
    if (team == nullptr || positionId < 0 ||
        static_cast<std::size_t>(positionId) >= team->AssignedHeroes.size()) {
        return;
    }
    team->AssignedHeroes[static_cast<std::size_t>(positionId)] = -1;
}

int HeroTeamManager::TeamLevel(int teamId) const {
    const HeroTeamData* team = GetTeamData(teamId);
    if (team == nullptr) {
        return 0;
    }
    int level = 0;
    for (const int heroId : team->AssignedHeroes) {
        // Heroes at levels 25 and 5 with nine empty positions give 30 + 90 = 120. Level
        // dereferences its lookup, so an assigned id must exist in the roster.
        level += heroId == -1 ? EmptyPositionLevel : _heroesManager->Level(heroId);
    }
    return level;
}
