#pragma once

#include "engine/Transform.h"

class GameObject;

// The position of an object in the scene: its own position added to its ancestors' (the scene
// uses no rotated or scaled parents).
Vector3 ScenePosition(const GameObject& object);
