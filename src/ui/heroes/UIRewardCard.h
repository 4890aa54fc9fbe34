#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

#include <string>

class Animator;
class GameObject;
class Image;
class Label;

// One reward card of an adventure: face down (its back), or face up with the picture of what it
// gave, the amount and what it was.
class UIRewardCard : public Component {
public:
    // Wide enough for a long name on two lines at the smallest text size.
    static constexpr float Width = 244.0f;
    static constexpr float Height = 344.0f;

    GameObject* HiddenImage = nullptr;
    GameObject* Face = nullptr;
    Image* RewardImage = nullptr;
    Label* RewardText = nullptr;
    Label* RewardName = nullptr;
    Animator* RevealAnimator = nullptr;

    // Face up: the picture, the amount (whole, shortened) and a name.
    void SetReward(const Picture& rewardImage, double rewardAmount, const std::string& name);
    // Face down.
    void HideReward();
    bool FaceUp() const;

    static UIRewardCard& CreatePrefab(GameObject& parent, const std::string& name, float x, float y);
};
