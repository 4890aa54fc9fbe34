#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class RandomPointsMover;
class WalkingAgent;

// Sends one walking figure from point to point: a first target when it starts, and a new one at
// each interface refresh that finds it within 0.1 of the old one.
class AgentMover : public Component {
public:
    static constexpr float ArrivedWithin = 0.1f;

    WalkingAgent* Agent = nullptr;
    RandomPointsMover* Mover = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRefresh();

private:
    void SendToNextPoint();
    void Unsubscribe();

    Event<>::Token _refreshToken = 0;
    bool _subscribed = false;
};
