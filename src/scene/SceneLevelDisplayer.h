#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "scene/SceneLevelObjects.h"

#include <vector>

// Shows the town's scenery by the player's level: entry i of SceneLevelObjects belongs to level i.
// Redraws on the scene's refresh while active.
class SceneLevelDisplayer : public Component {
public:
    std::vector<::SceneLevelObjects> SceneLevelObjects;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRefresh();
    // Applies the entries for player level `level`.
    void ShowForLevel(int level);

private:
    void Unsubscribe();

    Event<>::Token _refreshToken = 0;
    bool _subscribed = false;
};
