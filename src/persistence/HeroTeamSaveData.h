#pragma once

#include <vector>

// One hero team in the save file: the hero id per position (-1 empty) and the adventure it is on
// (-1 none).
struct HeroTeamSaveData {
    std::vector<int> AssignedHeroes;
    int CurrentAdventureID = 0;

    friend bool operator==(const HeroTeamSaveData&, const HeroTeamSaveData&) = default;
};
