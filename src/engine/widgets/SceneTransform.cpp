/*
 * Sums local positions from the object up to its root on each call, so moving a parent moves
 * everything under it.
 */
#include "engine/widgets/SceneTransform.h"

#include "engine/GameObject.h"

Vector3 ScenePosition(const GameObject& object) {
    Vector3 position;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const Vector3& local = const_cast<GameObject*>(node)->transform().Position;
        position.X += local.X;
        position.Y += local.Y;
        position.Z += local.Z;
    }
    return position;
}
