/*
 * Lets panels deal reward cards through a static Instance, which Awake publishes after finding the
 * rewards manager that does the rolling.
 */
#include "ui/framework/UIRewardsController.h"

#include "engine/World.h"

UIRewardsController* UIRewardsController::Instance = nullptr;

void UIRewardsController::Awake() {
    _manager = world().FindObjectOfType<RewardsManager>();
    Instance = this;
}

// Leaves Instance alone when a controller that woke later has replaced this one.
void UIRewardsController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

RewardsManager::Cards UIRewardsController::GetRewards(int amount, bool autoconsume,
                                                      const std::vector<int>& rewardTypesToRoll) {
    return _manager->RollForCards(amount, autoconsume, rewardTypesToRoll);
}

RewardsManager::Cards UIRewardsController::DealAdventureCards() {
    return _manager->DealAdventureCards();
}
