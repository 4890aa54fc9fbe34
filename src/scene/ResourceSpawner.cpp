/*
 * Runs a pick-up spot through its cycle: hidden, shown and bobbing, then collected and hidden
 * again. The spawning manager starts a cycle through ShowResource, and a tap on the tap area ends
 * it through Collect, which reports the resource back to that manager. resourceSpawned tells the
 * two states apart and guards both ends. The value of the Resources enum indexes the pictures,
 * bursts and rest heights alike, so these lists must keep the same order.
 */
#include "scene/ResourceSpawner.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/SceneTransform.h"
#include "scene/TownLayout.h"
#include "ui/framework/UIObject.h"
#include "ui/menus/UIAudioManager.h"
#include "ui/meta/UIResourceSpawningManager.h"

#include <cmath>

namespace {

constexpr float PickupSize = 0.1f;
// The pictures' shadow, where the pick-up meets the ground, lies this share above their bottom.
constexpr float PickupAnchor = 16.0f / 128.0f;
// Finger-sized, larger than the drawing (48 dp at zoom 1), and centred on it.
constexpr float TapSize = 0.15f;
// A slow, small bob: enough to catch the eye, not enough to look like a marker.
constexpr float BobHeight = 0.012f;
// In radians per second: one full bob takes 2 * pi / 3, about 2.1 seconds.
constexpr float BobSpeed = 3.0f;

} // namespace

void ResourceSpawner::Awake() {
    _restHeights.clear();
    for (GameObject* object : ResourceObjects) {
        // Taken before any bobbing, as Update sets the height from this value and Collect returns
        // to it.
        _restHeights.push_back(object->transform().Position.Y);
        object->SetActive(false);
    }
    if (TapArea != nullptr) {
        TapArea->SetActive(false);
        if (auto* tappable = TapArea->GetComponent<SceneTappable>()) {
            tappable->OnTap.Subscribe([this] { Tapped(); });
        }
    }
}

void ResourceSpawner::OnEnable() {
    if (UIResourceSpawningManager::Instance != nullptr) {
        // SpawnGems selects the manager's group, so it has to be set before the spot is enabled
        // and stay unchanged until it is disabled, or the removal would name another group.
        UIResourceSpawningManager::Instance->RegisterToResourceSpawners(this, SpawnGems);
    }
}

void ResourceSpawner::OnDisable() {
    if (UIResourceSpawningManager::Instance != nullptr) {
        UIResourceSpawningManager::Instance->RemoeFromResourceSpawners(this, SpawnGems);
    }
}

void ResourceSpawner::ShowResource(Resources resource) {
    if (resourceSpawned) {
        return;
    }
    currentlyHeldResource = resource;
    resourceSpawned = true;
    // At time 0 the bob offset is 0, so a new pick-up starts from its rest height.
    _bobTime = 0.0f;
    if (TapArea != nullptr) {
        TapArea->SetActive(true);
    }
    ResourceObjects[static_cast<std::size_t>(resource)]->SetActive(true);
}

void ResourceSpawner::Update(float deltaTime) {
    if (!resourceSpawned) {
        return;
    }
    _bobTime += deltaTime;
    const auto index = static_cast<std::size_t>(currentlyHeldResource);
    // The cosine term runs from 0 to 1 and back, so the picture rises from its rest height and
    // does not dip below it. After about 1.05 seconds the cosine is -1 and the offset is the full
    // 0.012.
    ResourceObjects[index]->transform().Position.Y =
        _restHeights[index] + BobHeight * (0.5f - 0.5f * std::cos(_bobTime * BobSpeed));
}

void ResourceSpawner::Tapped() {
    // While a panel is open the town is only a backdrop.
    if (!resourceSpawned || UIObject::PanelOpen()) {
        return;
    }
    Collect();
}

void ResourceSpawner::Collect() {
    const auto index = static_cast<std::size_t>(currentlyHeldResource);
    if (UIResourceSpawningManager::Instance != nullptr) {
        if (SendPosition) {
            UIResourceSpawningManager::Instance->ResourceCollected(currentlyHeldResource,
                                                                   ScenePosition(gameObject()));
        } else {
            UIResourceSpawningManager::Instance->ResourceCollected(currentlyHeldResource);
        }
    }
    CollectParticles[index]->Play();
    ResourceObjects[index]->SetActive(false);
    // Update stops moving the picture once resourceSpawned is false, so it is put back here
    // instead of keeping the height it had when tapped.
    ResourceObjects[index]->transform().Position.Y = _restHeights[index];
    if (TapArea != nullptr) {
        TapArea->SetActive(false);
    }
    if (UIAudioManager::Instance != nullptr) {
        UIAudioManager::Instance->PlayOnce(AudioSources::CoinCollect);
    }
    // Cleared last: a ShowResource made while the manager is still handling the collection is
    // refused, so it cannot show a picture that this method then hides.
    resourceSpawned = false;
}

ResourceSpawner& ResourceSpawner::CreatePrefab(GameObject& parent, const std::string& name, float x, float z,
                                               bool gems) {
    World& world = parent.world();
    GameObject& root = world.CreateGameObject(name, &parent);
    // Inactive until the end, because Awake reads ResourceObjects and TapArea, and OnEnable reads
    // SpawnGems.
    root.SetActive(false);
    root.transform().Position = Vector3{x, 0.0f, z};
    auto& spot = root.AddComponent<ResourceSpawner>();
    spot.SpawnGems = gems;

    struct Look {
        const char* name;
        const char* picture;
        Color burst;
    };
    // The order sets the index of each picture and burst, and must follow the Resources values.
    const Look looks[] = {
        {"Coin", "art/scene/pickup_coin", Color::Hex(0xFFC83D)},
        {"Gem", "art/scene/pickup_gem", Color::Hex(0xB05CFF)},
    };
    for (const Look& look : looks) {
        GameObject& pickup = world.CreateGameObject(look.name, &root);
        pickup.transform().Position.Y = -PickupAnchor * PickupSize;
        pickup.AddComponent<SceneSprite>(look.picture, PickupSize, PickupSize);
        spot.ResourceObjects.push_back(&pickup);

        GameObject& burst = world.CreateGameObject(std::string(look.name) + " Particles", &root);
        auto& particles = burst.AddComponent<ParticleEffect>();
        particles.BurstCount = 14;
        particles.Lifetime = 0.6f;
        particles.MinSpeed = 180.0f;
        particles.MaxSpeed = 420.0f;
        particles.StartSize = 20.0f;
        particles.StartColor = look.burst;
        particles.OriginLift = PickupSize * 0.4f * TownLayout::UnitSize;
        spot.CollectParticles.push_back(&particles);
    }

    // The height comes to (0.1 - 0.15) * 0.5 - 0.0125 = -0.0375. The box then reaches from -0.0375
    // to 0.1125 and the picture from -0.0125 to 0.0875, both with their middle at 0.0375.
    GameObject& tapArea = world.CreateGameObject(name + " Tap Area", &root);
    // The box stands from a little below the pick-up's foot, so its middle is the pick-up's.
    tapArea.transform().Position.Y = (PickupSize - TapSize) * 0.5f - PickupAnchor * PickupSize;
    auto& tappable = tapArea.AddComponent<SceneTappable>();
    tappable.Width = TapSize;
    tappable.Height = TapSize;
    spot.TapArea = &tapArea;

    // Now Awake hides the pictures and the tap area, and OnEnable registers the finished spot.
    root.SetActive(true);
    return spot;
}
