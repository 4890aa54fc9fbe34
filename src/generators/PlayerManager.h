#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"
#include "generators/PlayerData.h"

#include <string>

class EconomyManager;
class GeneratorsManager;

// The player's level and experience. Level-ups are offered, not automatic: the player confirms
// them and is paid fifty seconds of the gold rate times the new level.
class PlayerManager : public Component {
public:
    // Keeps the references and caps loaded experience at the current level's threshold.
    void Init(PlayerData& data, EconomyManager& economyManager, GeneratorsManager& generatorsManager);

    int GetLevel() const { return _data->Level; }
    double GetExperience() const { return _data->Exp; }
    double GetExperienceForLevelUp() const { return _data->LevelUpTresholds[_data->Level]; }
    bool CanLevelUp() const;
    // Progress within the current level; above 1 once the threshold is passed.
    float GetLevelProgress() const;
    void AddExperience(double amount) { _data->Exp += amount; }
    void TryLevelUp();
    double GetLevelUpReward() const;
    // Pays the extra part of a reward multiplied by a video.
    void GiveExtraLevelUpReward(int rewardMultipler);
    const std::string& GetLevelUpText() const { return _data->LevelUpTexts[_data->Level]; }
    const Picture& GetLevelUpSprite() const { return _data->LevelUpImage[_data->Level]; }
    const std::string& GetNextGoalText() const { return _data->NextGoalText[_data->Level]; }
    const PlayerData& Data() const { return *_data; }
    // The highest level the tables describe; the player never levels past it.
    int MaxLevel() const;

    Event<int> OnLeveledUp;

private:
    PlayerData* _data = nullptr;
    EconomyManager* _economyManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
};
