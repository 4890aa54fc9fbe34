#pragma once

#include "engine/Event.h"
#include "engine/widgets/ComponentRegistry.h"

#include <vector>

class GameObject;

// Makes a scene object take taps: a tap on its screen rect raises OnTap. The rect is, in order:
// the drawn sprites of the Shape objects (every visible part of them, and only that), its own
// SceneSprite's, or Width x Height scene units standing on its position. Taps that an interface
// widget took never reach the scene; of overlapping objects the one drawn on top wins.
class SceneTappable : public RegisteredComponent<SceneTappable> {
public:
    float Width = 1.0f;
    float Height = 1.0f;
    // The objects whose active sprites (theirs and their children's) are the tap area.
    std::vector<const GameObject*> Shape;
    Event<> OnTap;
};
