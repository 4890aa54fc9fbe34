#pragma once

#include "ui/framework/UIObject.h"

class Button;
class GameObject;
class Image;
class Label;

// The level-up pop-up: what the new level brings and its gold reward, taken at once or
// multiplied by watching a rewarded video. It takes over from any open panel, and closes itself once a
// level-up is no longer possible.
class UILevelUpPanel : public UIObject {
public:
    Image* LevelUpImage = nullptr;
    Label* LevelUpText = nullptr;
    Label* BaseRewardText = nullptr;
    Label* VideoRewardText = nullptr;
    Button* VideoRewardButton = nullptr;

    void OpenPanel();
    void LevelUp();
    // Levels up at once, then asks for the video that pays the extra part.
    void LevelUpWithReward();
    void ClosePanel();
    void RefreshObject() override;

    static UILevelUpPanel& CreatePrefab(GameObject& parent);

private:
    void Check();
};
