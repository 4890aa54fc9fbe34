#pragma once

#include "engine/Component.h"

// Makes its object breathe: the vertical scale rises to MaxScale and falls to MinScale at 0.25 a
// second, pausing for one frame at each turn.
class ObjectScaller : public Component {
public:
    static constexpr float ScaleSpeed = 0.25f;

    float MinScale = 0.95f;
    float MaxScale = 1.05f;
    bool growing = false;

    void Update(float deltaTime) override;
};
