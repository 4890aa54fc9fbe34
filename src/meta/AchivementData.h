#pragma once

#include "engine/Picture.h"
#include "meta/AchivementType.h"

#include <string>
#include <vector>

// One achievement: a counter with a ladder of goals, each paying bolts when collected. The panel
// addresses achievements by ids 0 to count-1.
struct AchivementData {
    int ID = 0;
    bool HasInfiniteGoal = false;
    std::string Title;
    std::string Description;
    Picture Image;
    int Level = 0;
    std::vector<double> Goal;
    double InfiniteGoal = 0.0;
    double CurrentPoints = 0.0;
    std::vector<double> Reward;
    int CollectedIndex = -1;
    int UnlockedOnLevel = 0;
    AchivementType Type = AchivementType::Resource;
    int TypeIndex = 0;
};
