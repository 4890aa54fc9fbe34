#pragma once

#include <string>

// A quest a unit can be sent on. Ids start at 1: the save file writes 0 for "no quest".
struct QuestData {
    int ID = 0;
    std::string Name;
    int TimeToComplete = 0;
    int Difficulty = 0;
};
