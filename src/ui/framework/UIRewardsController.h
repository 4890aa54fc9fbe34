#pragma once

#include "engine/Component.h"
#include "rewards/RewardsManager.h"

#include <vector>

// The interface's way to the adventure reward cards: forwards to the rewards manager unchanged.
class UIRewardsController : public Component {
public:
    static UIRewardsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    RewardsManager::Cards GetRewards(int amount, bool autoconsume, const std::vector<int>& rewardTypesToRoll);
    RewardsManager::Cards DealAdventureCards();

private:
    RewardsManager* _manager = nullptr;
};
