#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <vector>

class UIObject;

// The interface's refresh clock: every frame it adds the frame's length and, once more than
// tickTime has gathered, broadcasts a refresh to every shown interface object and starts again
// from 0 (the excess is dropped, one broadcast a frame at most). Idle frames redraw nothing.
class UIRefreshManager : public Component {
public:
    // Authored in the scene; not used by the logic.
    std::vector<UIObject*> ObjectsToRefresh;
    float tickTime = 0.5f;
    float currentTimer = 0.0f;

    // The refresh broadcast, called in subscription order.
    static Event<> Refresh;

    void Update(float deltaTime) override;
    // Handlers of a world that has gone must not outlive it.
    void OnDestroy() override;
    // A fresh broadcast and no open panel, for a newly built interface.
    static void ResetShared();
};
