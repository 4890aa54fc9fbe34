#pragma once

#include <vector>

class GameObject;

// The scenery of one player level: what appears from it on, and what it takes away.
struct SceneLevelObjects {
    std::vector<GameObject*> ObjectsOn;
    std::vector<GameObject*> ObjectsOff;
};
