#pragma once

#include "engine/Picture.h"
#include "generators/UpgradeType.h"

#include <string>
#include <vector>

// One global upgrade: bought level by level at a fixed price, each level adding ModifierPerLevel
// to the total of its type.
struct UpgradesData {
    int ID = 0;
    Picture UpgradeImage;
    std::string UgradeTitle;
    std::string UgradeDescription;
    std::vector<double> CostPerLevel;
    int UnlockedOnLevel = 0;
    int MaxLevel = 0;
    int Level = 0;
    float ModifierPerLevel = 0.0f;
    ::UpgradeType UpgradeType = ::UpgradeType::GenerateAmount;

    float CurrentModifier() const { return ModifierPerLevel * static_cast<float>(Level); }
    bool Completed() const { return Level >= MaxLevel; }
};
