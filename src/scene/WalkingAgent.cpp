/*
 * Walks an object over the ground along a queue of waypoints. SetDestination replaces the queue
 * with a route from the current position, Update uses it up from the front, and RemainingDistance
 * adds up what is still queued, so an empty queue means arrived.
 */
#include "scene/WalkingAgent.h"

#include "engine/GameObject.h"
#include "engine/widgets/SceneSprite.h"

#include <cmath>

namespace {

float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(b.X - a.X, b.Z - a.Z);
}

} // namespace

void WalkingAgent::SetDestination(const Vector3& destination) {
    const Vector3 from = gameObject().transform().Position;
    _destination = destination;
    _waypoints = Route ? Route(from, destination) : std::vector<Vector3>{destination};
    if (_waypoints.empty()) {
        _waypoints.push_back(destination);
    }
}

float WalkingAgent::RemainingDistance() const {
    Vector3 at = const_cast<WalkingAgent*>(this)->gameObject().transform().Position;
    float left = 0.0f;
    for (const Vector3& point : _waypoints) {
        left += GroundDistance(at, point);
        at = point;
    }
    return left;
}

void WalkingAgent::Update(float deltaTime) {
    Vector3& position = gameObject().transform().Position;
    float step = Speed * deltaTime;
    // One step may pass several waypoints: with 0.01 to go and a point 0.004 away, the other 0.006
    // is spent towards the next.
    while (step > 0.0f && !_waypoints.empty()) {
        const Vector3 target = _waypoints.front();
        const float distance = GroundDistance(position, target);
        if (distance <= step) {
            position.X = target.X;
            position.Z = target.Z;
            step -= distance;
            _waypoints.erase(_waypoints.begin());
            continue;
        }
        // Here distance exceeds a positive step, so it cannot be zero.
        position.X += (target.X - position.X) * step / distance;
        position.Z += (target.Z - position.Z) * step / distance;
        _walked += step;
        step = 0.0f;
    }
    if (Sprite != nullptr && Strides.size() == 2) {
        // After 0.04 walked, 0.04 / 0.03 truncates to 1, which is odd: second picture.
        const bool second = !_waypoints.empty() && static_cast<int>(_walked / StrideLength) % 2 == 1;
        Sprite->Sprite = Strides[second ? 1 : 0];
    }
}
