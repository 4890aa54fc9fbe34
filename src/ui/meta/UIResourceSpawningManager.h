#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Transform.h"

#include <string>
#include <vector>

class PickupSpot;
class UITextSpawner;

// Hands each pick-up the game asks for to a random active spot of its kind, and shows what a
// collected pick-up paid as floating text. Lives in the interface scene; the spots of the main
// scene join and leave as they become active and inactive.
class UIResourceSpawningManager : public Component {
public:
    static UIResourceSpawningManager* Instance;

    // The floating-text display for pick-up amounts; the root text display sets itself here.
    UITextSpawner* TextSpawner = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // A spot became active: it counts towards the coin interval and may be picked.
    void RegisterToResourceSpawners(PickupSpot* spawner, bool gems);
    // A spot became inactive: undoes the registration.
    void RemoeFromResourceSpawners(PickupSpot* spawner, bool gems);
    // Pays the pick-up and shows the amount at `position` (a world position).
    void ResourceCollected(int resourceId, const Vector3& position);
    // Pays the pick-up and shows the amount at the display's own place.
    void ResourceCollected(int resourceId);

    // What a pick-up of `amount` reads as: money for coins, a count for gems.
    static std::string AmountText(int resourceId, double amount);

private:
    void Spawn(int resourceIndex);
    double Pay(int resourceId);
    // Where a collected amount starts rising so that it never rises under the top bar.
    Vector3 TextStart(const Vector3& position) const;

    std::vector<PickupSpot*> resourceSpawners;
    std::vector<PickupSpot*> gemSpawners;
    Event<int>::Token _spawnToken = 0;
    bool _subscribed = false;
};
