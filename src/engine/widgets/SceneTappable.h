#pragma once

#include "engine/Event.h"
#include "engine/widgets/ComponentRegistry.h"

// Makes a scene object take taps: a tap on its screen rect (its SceneSprite's, or Width x Height
// scene units standing on its position when it has no sprite) raises OnTap. Taps that an
// interface widget took never reach the scene; of overlapping objects the one drawn last wins.
class SceneTappable : public RegisteredComponent<SceneTappable> {
public:
    float Width = 1.0f;
    float Height = 1.0f;
    Event<> OnTap;
};
