#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <functional>
#include <string>
#include <vector>

class SceneSprite;

// Our stand-in for a navigation agent: walks its object over the ground plane towards a
// destination at a walking pace on the frame clock, through the waypoints its Route gives (so a
// figure crosses the river on a bridge), and steps between two pictures as it goes.
class WalkingAgent : public Component {
public:
    // Scene units a second.
    float Speed = 0.08f;
    // Turns a walk from one ground point to another into waypoints ending at the destination;
    // without one the agent walks straight.
    std::function<std::vector<Vector3>(const Vector3& from, const Vector3& to)> Route;
    // The two strides of the walk, swapped every StrideLength units; optional.
    SceneSprite* Sprite = nullptr;
    std::vector<std::string> Strides;
    float StrideLength = 0.03f;

    void SetDestination(const Vector3& destination);
    // What is left of the walk along its waypoints; 0 once it has arrived.
    float RemainingDistance() const;
    const Vector3& Destination() const { return _destination; }

    void Update(float deltaTime) override;

private:
    std::vector<Vector3> _waypoints;
    Vector3 _destination;
    float _walked = 0.0f;
};
