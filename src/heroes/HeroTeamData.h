#pragma once

#include <string>
#include <vector>

struct AdventureData;

inline constexpr int HeroTeamPositionCount = 11;

// A team of heroes, one hero id (or -1) per position. Its ID is its position in the catalogue.
// CurrentAdventure points into the catalogue's adventures while the team is on one.
struct HeroTeamData {
    int ID = 0;
    std::vector<int> AssignedHeroes = std::vector<int>(HeroTeamPositionCount, -1);
    std::vector<int> PositionsTypes = std::vector<int>(HeroTeamPositionCount, 0);
    std::string Formation;
    AdventureData* CurrentAdventure = nullptr;
    int CurrentAdventureID = -1;
};
