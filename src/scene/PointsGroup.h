#pragma once

#include "engine/Component.h"

#include <vector>

class GameObject;

// A set of places townsfolk walk to, used from the player level ShowOnLevel on.
class PointsGroup : public Component {
public:
    int ShowOnLevel = 0;
    std::vector<GameObject*> Points;
};
