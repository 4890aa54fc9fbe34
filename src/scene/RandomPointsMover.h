#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <vector>

class GameObject;
class PointsGroup;

// The scene's one list of walking targets: the points of every group the player's level has
// reached, rebuilt when it wakes and on each level-up while it is active. Figures draw their next
// target from it at random.
class RandomPointsMover : public Component {
public:
    std::vector<PointsGroup*> PointsGroups;
    // The points in use, group by group in array order.
    std::vector<GameObject*> AvailablePoints;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A point drawn uniformly from the available ones (the same point may come twice running).
    GameObject* FindNextPoint() const;
    void RebuildPoints();

private:
    void Unsubscribe();

    Event<int>::Token _levelToken = 0;
    bool _subscribed = false;
};
