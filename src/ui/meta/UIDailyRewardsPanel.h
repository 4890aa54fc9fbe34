#pragma once

#include "meta/DailyRewardData.h"
#include "ui/framework/UIPanel.h"

#include <vector>

class Button;
class Label;
class UIDailyReward;
struct InterfaceBuild;

// The daily rewards calendar: twenty days in blocks of five, each a box. It opens by itself when
// a day can be collected (from player level 3) and from its button on the main screen; tapping
// the ready day collects it, and so does closing the panel.
class UIDailyRewardsPanel : public UIPanel {
public:
    static constexpr int Columns = 5;
    static constexpr int BlockSize = 5;

    std::vector<UIDailyReward*> RewardBoxes;
    std::vector<DailyRewardData> rewardsData;
    // "Day 3 is ready!" or the time until the next day opens.
    Label* NextRewardText = nullptr;
    Label* CloseText = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void CollectReward();

    // The panel in the panel layer, handed to the root.
    static UIDailyRewardsPanel& CreatePrefab(InterfaceBuild& build);

private:
    bool IsActive(int index) const;
    bool Collected(int index) const;
    bool CanCollect(int index) const;
    void UpdateTexts();
};
