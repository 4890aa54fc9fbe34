/*
 * Links the interface with the collectibles manager found in Awake. Spawn requests arrive as an
 * event and leave as SpawnCalled with the same index, while spawner counts and collected amounts
 * are asked for directly. The event wiring tolerates a missing manager, but the direct calls need
 * one.
 */
#include "ui/framework/UICollectiblesController.h"

#include "engine/World.h"
#include "meta/CollectiblesManager.h"

UICollectiblesController* UICollectiblesController::Instance = nullptr;

void UICollectiblesController::Awake() {
    _manager = world().FindObjectOfType<CollectiblesManager>();
    if (_manager != nullptr) {
        // The token is kept because OnDestroy needs it to end exactly this subscription.
        _spawnToken = _manager->OnSpawn.Subscribe([this](int index) { CallSpawn(index); });
    }
    Instance = this;
}

void UICollectiblesController::OnDestroy() {
    // The manager outlives the interface scene, so it must not keep calling into a gone facade.
    if (_manager != nullptr) {
        _manager->OnSpawn.Unsubscribe(_spawnToken);
    }
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Runs inside the manager's own event, so listeners of SpawnCalled are reached before the
// manager's raise returns.
void UICollectiblesController::CallSpawn(int index) {
    SpawnCalled.Raise(index);
}

void UICollectiblesController::AddToResourceSpawnersCount(int index) {
    _manager->AddToResourceSpawnersCount(index);
}
void UICollectiblesController::RemoveFromResourceSpawnersCount(int index) {
    _manager->RemoveFromResourceSpawnersCount(index);
}
int UICollectiblesController::ResourceSpawnersCount(int index) const {
    return _manager->ResourceSpawnersCount(index);
}
double UICollectiblesController::ResourceCollected(int resource) {
    return _manager->ResourceCollected(resource);
}
