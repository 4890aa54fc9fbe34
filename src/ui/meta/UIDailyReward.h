#pragma once

#include "engine/Component.h"
#include "engine/widgets/Color.h"

class Button;
class GameObject;
class Image;
class Label;
class UIDailyRewardsPanel;
struct DailyRewardData;

// One day of the daily rewards calendar: "DAY n", the gift's picture and "xN" for days of the
// current block of five and earlier, a padlock card for later ones, a checkmark once collected
// and a green frame on the day that can be collected now. A tap on that day collects it.
class UIDailyReward : public Component {
public:
    static constexpr float Width = 160.0f;
    static constexpr float Height = 200.0f;

    Label* DayText = nullptr;
    Label* AmountText = nullptr;
    Image* RewardImage = nullptr;
    Image* BoxBackground = nullptr;
    GameObject* CanCollectImage = nullptr;
    GameObject* Checkmark = nullptr;
    Color ActiveColor = Color::Hex(0xFFD98A);
    Color InactiveColor = Color::Hex(0xEFE4D2);

    void SetBox(const DailyRewardData& rewardData, UIDailyRewardsPanel& rewardsPanel, int day, bool active,
                bool collected, bool canCollect);
    void UpdateBox(const DailyRewardData& rewardData, bool active, bool collected, bool canCollect);
    void CollectReward();
    bool CanCollect() const { return _canCollect; }

    // The box of calendar position `index` ("Daily Reward " + index) under `parent`.
    static UIDailyReward& CreatePrefab(GameObject& parent, int index, float x, float y);

private:
    bool _canCollect = false;
    UIDailyRewardsPanel* _rewardsPanel = nullptr;
};
