/*
 * Lets the player climb one level at a time. Experience gathers in the PlayerData shared through
 * Init, and once it meets the current threshold TryLevelUp pays gold from the generators' running
 * rate, raises the level and then reports it. Init must run first, because the other methods work
 * through the pointers it stores.
 */
#include "generators/PlayerManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "generators/GeneratorsManager.h"
#include "rewards/AnalyticsWrapper.h"

#include <algorithm>

void PlayerManager::Init(PlayerData& data, EconomyManager& economyManager,
                         GeneratorsManager& generatorsManager) {
    _data = &data;
    _economyManager = &economyManager;
    _generatorsManager = &generatorsManager;
    // A save from a longer table must not index past this one.
    _data->Level = std::clamp(_data->Level, 0, MaxLevel());
    if (_data->Exp > GetExperienceForLevelUp()) {
        _data->Exp = GetExperienceForLevelUp();
    }
}

int PlayerManager::MaxLevel() const {
    return _data->LastLevel();
}

bool PlayerManager::CanLevelUp() const {
    // The last row of the tables is the last level: there is no row to level into after it.
    return _data->Level < MaxLevel() && GetExperienceForLevelUp() <= _data->Exp;
}

// Experience is not reset on a level-up, so thresholds are running totals: with thresholds 100 and
// 300, 150 experience at level 1 gives 50 / 200 = 0.25.
float PlayerManager::GetLevelProgress() const {
    const auto& thresholds = _data->LevelUpTresholds;
    const int level = _data->Level;
    if (level == 0) {
        return static_cast<float>(_data->Exp / thresholds[0]);
    }
    return static_cast<float>((_data->Exp - thresholds[level - 1]) /
                              (thresholds[level] - thresholds[level - 1]));
}

void PlayerManager::TryLevelUp() {
    if (!CanLevelUp()) {
        return;
    }
    // Paid before the level rises, because the reward multiplies by Level + 1: going from 2 to 3
    // pays three shares.
    _economyManager->AddResource(Gold, GetLevelUpReward());
    _data->Level += 1;
    AnalyticsWrapper::LevelUp(_data->Level);
    if (OnLeveledUp.HasSubscribers()) {
        OnLeveledUp.Raise(_data->Level);
    }
}

double PlayerManager::GetLevelUpReward() const {
    return (_generatorsManager->ResourcePerSecondFromRunningGenerators(Gold) * 50.0) * (_data->Level + 1);
}

// A multiplier of 3 adds two further rewards, and 1 adds nothing.
void PlayerManager::GiveExtraLevelUpReward(int rewardMultipler) {
    _economyManager->AddResource(Gold, GetLevelUpReward() * (rewardMultipler - 1));
}
