#pragma once

#include "ui/framework/UIPanel.h"

#include <string>

class Button;
class GameObject;
class Label;
struct InterfaceBuild;

// The welcome-back screen: after time away (a start from the save file or a return to the window)
// it shows how long the workshops ran without the player, as the rules granted it, and the gold
// they added meanwhile, with a video that adds the same gold once more. The root opens it after
// the loading wait and before its other pop-ups; an absence of under a minute is not greeted. Time
// away while it is up (an advert that sends the app to the background) adds to what it shows,
// and the video doubles what it shows.
class UIExtraCashPanel : public UIPanel {
public:
    static constexpr float MinimumSecondsAway = 60.0f;

    Label* CollectedMoneyText = nullptr;
    Label* ExtraMoneyText = nullptr;
    Label* OfflineTimeText = nullptr;
    Button* VideoButton = nullptr;
    GameObject* DoubledText = nullptr;

    // A grant of time away that the player has not been greeted for. A grant too short to greet
    // is passed over here.
    bool IsDue();
    void OpenPanel() override;
    void ClosePanel() override;
    void RefreshObject() override;
    void WatchRewardedVideo();

    // "8 h 05 min", "12 min", "45 s".
    static std::string AwayText(float seconds);

    // The panel over the scene, handed to the root.
    static void CreatePrefab(InterfaceBuild& build);

private:
    void Draw();
};
