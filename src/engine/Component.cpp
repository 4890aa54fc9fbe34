/*
 * Hands delayed calls to the world, reached through the owning game object, which must be set
 * first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

World& Component::world() const {
    return _gameObject->world();
}

void Component::Invoke(float seconds, std::function<void()> action) {
    world().Schedule(*this, seconds, std::move(action));
}

void Component::CancelInvokes() {
    world().CancelWaits(*this);
}
