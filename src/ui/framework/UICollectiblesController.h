#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class CollectiblesManager;

// The interface's way to the pick-ups: passes the manager's spawn requests on as SpawnCalled and
// forwards the rest unchanged.
class UICollectiblesController : public Component {
public:
    static UICollectiblesController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void AddToResourceSpawnersCount(int index);
    void RemoveFromResourceSpawnersCount(int index);
    int ResourceSpawnersCount(int index) const;
    double ResourceCollected(int resource);

    // The resource index of the pick-up to show.
    Event<int> SpawnCalled;

private:
    void CallSpawn(int index);

    CollectiblesManager* _manager = nullptr;
    Event<int>::Token _spawnToken = 0;
};
