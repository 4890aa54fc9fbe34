#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/CollectiblesData.h"

class EconomyManager;
class GeneratorsManager;
class PlayerManager;
class TickManager;
class UpgradesManager;

// The coins and gems that turn up on scene spots. Counts game ticks per resource and asks for a
// spawn when a resource's interval has passed; the number of active coin spots picks the coin
// interval. Prices and pays each pick-up. Its counters live in the catalogue record and are not
// saved: every run starts from the authored values.
class CollectiblesManager : public Component {
public:
    using Spawn = Event<int>;

    void Init(CollectiblesData& data, PlayerManager& playerManager, EconomyManager& economyManager,
              TickManager& tickManager, GeneratorsManager& generatorsManager,
              UpgradesManager& upgradesManager);

    // One more active spot of the resource.
    void AddToResourceSpawnersCount(int index);
    // One active spot of the resource fewer.
    void RemoveFromResourceSpawnersCount(int index);
    int ResourceSpawnersCount(int index) const;
    // Pays one pick-up of the resource and returns the amount paid.
    double ResourceCollected(int resource);

    // The resource index of the pick-up asked for.
    Spawn OnSpawn;
    Event<> OnCollect;

private:
    void AddTick();
    void SetTicksToSpawn(int index);
    bool IsResource(int index) const;

    CollectiblesData* _data = nullptr;
    PlayerManager* _playerManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    UpgradesManager* _upgradesManager = nullptr;
};
