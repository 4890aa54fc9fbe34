#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"

#include <string>

class CharactersManager;
class PlayerManager;

// The interface's way to the player's level and experience: forwards to the player manager
// unchanged and passes its level-up event on as LeveledUp. The goal line leaves out the goals of
// winning characters once every one is won.
class UIPlayerController : public Component {
public:
    static UIPlayerController* Instance;

    void Awake() override;
    void OnDestroy() override;

    double GetExp() const;
    int GetLevel() const;
    int GetMaxLevel() const;
    double GetExperienceForLevelUp() const;
    float GetLevelProgress() const;
    bool CanLevelUp() const;
    const std::string& GetLevelUpText() const;
    const Picture& GetLevelUpSprite() const;
    const std::string& GetNextGoalText() const;
    double GetLevelReward() const;
    void LevelUp();
    void GiveLevelUpReward(int rewardMultipler);

    // The new level.
    Event<int> LeveledUp;
    void CallLeveledUp(int level) { LeveledUp.Raise(level); }

private:
    PlayerManager* _manager = nullptr;
    // Missing from some tests' worlds: the character goals then stay.
    const CharactersManager* _characters = nullptr;
    Event<int>::Token _leveledUpToken = 0;
};
