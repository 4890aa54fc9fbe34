/*
 * Keeps a figure walking by giving it a new target whenever an interface refresh finds it has
 * arrived; it listens only while enabled.
 */
#include "scene/AgentMover.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "scene/RandomPointsMover.h"
#include "scene/WalkingAgent.h"
#include "ui/framework/UIRefreshManager.h"

void AgentMover::Start() {
    Agent = gameObject().GetComponent<WalkingAgent>();
    Mover = world().FindObjectOfType<RandomPointsMover>();
    SendToNextPoint();
}

void AgentMover::OnEnable() {
    // The flag prevents a second subscription, whose token would overwrite the first.
    if (!_subscribed) {
        _refreshToken = UIRefreshManager::Refresh.Subscribe([this] { OnRefresh(); });
        _subscribed = true;
    }
}

void AgentMover::OnDisable() {
    Unsubscribe();
}

void AgentMover::OnDestroy() {
    Unsubscribe();
}

void AgentMover::Unsubscribe() {
    if (_subscribed) {
        UIRefreshManager::Refresh.Unsubscribe(_refreshToken);
    }
    _subscribed = false;
}

void AgentMover::OnRefresh() {
    // Refreshes do nothing until Start has found the agent.
    if (Agent != nullptr && Agent->RemainingDistance() < ArrivedWithin) {
        SendToNextPoint();
    }
}

void AgentMover::SendToNextPoint() {
    if (Agent == nullptr || Mover == nullptr) {
        return;
    }
    // Without a next point the old destination stays.
    if (GameObject* point = Mover->FindNextPoint()) {
        Agent->SetDestination(point->transform().Position);
    }
}
