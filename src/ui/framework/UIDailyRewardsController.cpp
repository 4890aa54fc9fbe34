/*
 * Lets panels query and collect the daily reward through Instance, with the answers coming from
 * the manager that Awake finds. There is no event here, so a panel has to ask again to notice that
 * a reward has become due.
 */
#include "ui/framework/UIDailyRewardsController.h"

#include "engine/World.h"
#include "meta/DailyRewardsManager.h"

UIDailyRewardsController* UIDailyRewardsController::Instance = nullptr;

void UIDailyRewardsController::Awake() {
    _manager = world().FindObjectOfType<DailyRewardsManager>();
    Instance = this;
}

void UIDailyRewardsController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Does not ask CanCollectDailyReward first; the request goes to the manager as it is.
void UIDailyRewardsController::CollectDailyReward() {
    _manager->CollectDailyReward();
}
bool UIDailyRewardsController::CanCollectDailyReward() const {
    return _manager->CanCollectDailyReward();
}
float UIDailyRewardsController::TimeToNextDailyReward() const {
    return _manager->TimeToNextDailyReward();
}
int UIDailyRewardsController::DailyRewardIndex() const {
    return _manager->CurrentRewardIndex();
}
const DailyRewardData& UIDailyRewardsController::GetDailyRewardForDay(int day) const {
    return _manager->GetDailyRewardForDay(day);
}
const std::vector<DailyRewardData>& UIDailyRewardsController::GetDailyRewards() const {
    return _manager->GetDailyRewards();
}
