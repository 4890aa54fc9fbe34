#pragma once

#include "engine/Component.h"
#include "meta/DailyRewardData.h"

#include <vector>

class DailyRewardsManager;

// The interface's way to the daily rewards: forwards to the daily rewards manager unchanged.
class UIDailyRewardsController : public Component {
public:
    static UIDailyRewardsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void CollectDailyReward();
    bool CanCollectDailyReward() const;
    float TimeToNextDailyReward() const;
    int DailyRewardIndex() const;
    const DailyRewardData& GetDailyRewardForDay(int day) const;
    const std::vector<DailyRewardData>& GetDailyRewards() const;

private:
    DailyRewardsManager* _manager = nullptr;
};
