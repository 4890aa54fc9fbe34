#pragma once

#include "meta/TimeSkipLevel.h"
#include "ui/framework/UIPanel.h"

#include <vector>

class Button;
class Label;
struct InterfaceBuild;

// The time skips: three packets of time every business receives at once, each bought for gems,
// and a free one for watching a video once its wait is over ("AD", or the time left).
class UITimeSkipPanel : public UIPanel {
public:
    std::vector<Label*> TimeSkipCostTexts;
    std::vector<Label*> TimeSkipTimeTexts;
    std::vector<Button*> TimeSkipButtons;
    Label* VideoTimerText = nullptr;
    Button* VideoTimeSkipButton = nullptr;

    // Opened by the root's OpenTimeSkipPanel; it takes the register whatever is open.
    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void SkipTime(int skipLevel);
    void WatchRewardedVideo();

    // The panel in the panel layer, handed to the root.
    static UITimeSkipPanel& CreatePrefab(InterfaceBuild& build);

private:
    void SetupAmounts();
    void UpdateButtons();
};
