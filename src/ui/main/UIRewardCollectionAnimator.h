#pragma once

#include "engine/Component.h"

class Animator;
class GameObject;
class Label;

// The little burst that shows collected coins or gems rising towards the top bar.
class UIRewardCollectionAnimator : public Component {
public:
    Animator* CollectAnimator = nullptr;
    Label* CoinsAmount = nullptr;
    Label* GemsAmount = nullptr;

    void ShowReward(bool gems, double amount);

    static UIRewardCollectionAnimator& CreatePrefab(GameObject& parent);
};
