/*
 * Keeps the list of walking targets in step with the player's level and draws random targets from
 * it. Waking fills the list, and a LeveledUp subscription held while enabled refills it.
 */
#include "scene/RandomPointsMover.h"

#include "engine/Services.h"
#include "scene/PointsGroup.h"
#include "ui/framework/UIPlayerController.h"

void RandomPointsMover::Awake() {
    RebuildPoints();
}

void RandomPointsMover::OnEnable() {
    if (!_subscribed && UIPlayerController::Instance != nullptr) {
        _levelToken = UIPlayerController::Instance->LeveledUp.Subscribe([this](int) { RebuildPoints(); });
        _subscribed = true;
    }
}

void RandomPointsMover::OnDisable() {
    Unsubscribe();
}

void RandomPointsMover::OnDestroy() {
    Unsubscribe();
}

void RandomPointsMover::Unsubscribe() {
    // OnDisable and OnDestroy both come here; the flag makes the second call do nothing. If the
    // controller has gone first, there is no event left to leave.
    if (_subscribed && UIPlayerController::Instance != nullptr) {
        UIPlayerController::Instance->LeveledUp.Unsubscribe(_levelToken);
    }
    _subscribed = false;
}

void RandomPointsMover::RebuildPoints() {
    // Without a player controller the level counts as 0, so groups with ShowOnLevel 0 still supply
    // points.
    const int level = UIPlayerController::Instance != nullptr ? UIPlayerController::Instance->GetLevel() : 0;
    AvailablePoints.clear();
    for (const PointsGroup* group : PointsGroups) {
        if (group->ShowOnLevel <= level) {
            AvailablePoints.insert(AvailablePoints.end(), group->Points.begin(), group->Points.end());
        }
    }
}

GameObject* RandomPointsMover::FindNextPoint() const {
    // The authored groups always include one for level 0; an empty list only comes from a
    // broken scene, and then the figures stand still.
    if (AvailablePoints.empty()) {
        return nullptr;
    }
    // The size serves as an exclusive upper bound: with three points the pick is 0, 1 or 2.
    const int pick = Services::Random().Range(0, static_cast<int>(AvailablePoints.size()));
    return AvailablePoints[static_cast<std::size_t>(pick)];
}
