#pragma once

#include "engine/Component.h"

class GameObject;

// The loading screen: shows its cover when the interface wakes and hides it five seconds of
// frame time later, whatever the root's own wait does.
class UILoadingPanel : public Component {
public:
    static constexpr float LoadingSeconds = 5.0f;

    GameObject* LoadingPanel = nullptr;

    void Awake() override;
};
