#pragma once

#include "engine/Event.h"
#include "ui/framework/UIObject.h"

class Animator;
class GameObject;
class Label;

// The hint under the top bar that says what to aim for at this level. The player may hide it;
// each level-up shows it again unless the new level has no goal.
class UINextGoalPanel : public UIObject {
public:
    Label* NextGoal = nullptr;
    // On the object that is the visible panel; the logic only shows and hides that object.
    Animator* PanelAnimator = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void RefreshObject() override;

    void Show(int lvl);
    void Hide();

    static UINextGoalPanel& CreatePrefab(GameObject& parent);

private:
    Event<int>::Token _leveledUpToken = 0;
    bool _subscribed = false;
};
