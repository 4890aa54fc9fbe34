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
    // Goals of NextGoalText about winning characters: none is left once every one is won.
    // Catalogue only, not saved.
    std::vector<std::string> CharacterGoals;

    // The highest level every per-level table has a row for.
    int LastLevel() const {
        const std::size_t rows = std::min(
            {LevelUpTresholds.size(), LevelUpTexts.size(), LevelUpImage.size(), NextGoalText.size()});
        return static_cast<int>(rows) - 1;
    }

    // The goal line at the current level: its goal, unless that is met already (a character goal
    // once every character is won); then the goal of the first later level that is not, or nothing.
    const std::string& GoalToShow(bool everyCharacterWon) const {
        static const std::string none;
        for (std::size_t level = static_cast<std::size_t>(std::max(Level, 0)); level < NextGoalText.size();
             ++level) {
            const std::string& goal = NextGoalText[level];
            if (!everyCharacterWon ||
                std::find(CharacterGoals.begin(), CharacterGoals.end(), goal) == CharacterGoals.end()) {
                return goal;
            }
        }
        return none;
    }
};
