#pragma once

#include "engine/Picture.h"

#include <algorithm>
#include <string>
#include <vector>

// The player's level and experience, with the per-level tables of thresholds and texts.
struct PlayerData {
    int Level = 0;
    double Exp = 0.0;
    std::vector<double> LevelUpTresholds;
    std::vector<double> LevelUpReward;
    std::vector<std::string> LevelUpTexts;
    std::vector<Picture> LevelUpImage;
    std::vector<std::string> NextGoalText;

    // The highest level every per-level table has a row for.
    int LastLevel() const {
        const std::size_t rows = std::min(
            {LevelUpTresholds.size(), LevelUpTexts.size(), LevelUpImage.size(), NextGoalText.size()});
        return static_cast<int>(rows) - 1;
    }
};
