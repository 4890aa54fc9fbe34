#pragma once

#include "engine/Picture.h"

#include <string>
#include <vector>

// A hero of the roster: won for a ticket, levelled with bolts, placed in team positions whose
// type it lists.
struct HeroData {
    int ID = 0;
    std::string Name;
    Picture HeroImage;
    bool Unlocked = false;
    int StartingLevel = 0;
    int CurrentLevel = 0;
    int MaxLevel = 0;
    std::vector<int> PossiblePositions;
};
