#pragma once

#include "core/Resources.h"
#include "engine/Component.h"
#include "ui/meta/PickupSpot.h"

#include <string>
#include <vector>

class GameObject;
class ParticleEffect;

// One spot in the town where a coin (or, on a gem spot, a gem) turns up when the game asks for
// one. The pick-up sits there bobbing until the player taps it, then bursts, pays and goes; a
// second one asked for while the first still waits is lost. Active spots join the interface's
// spawning manager, which counts them and picks among them.
class ResourceSpawner : public Component, public PickupSpot {
public:
    bool SpawnGems = false;
    // The amount paid floats up from the spot, else from the shared text display's own place.
    bool SendPosition = true;
    // By resource: the visible coin and gem.
    std::vector<GameObject*> ResourceObjects;
    // By resource: the burst played on collecting.
    std::vector<ParticleEffect*> CollectParticles;
    // The box that takes taps; active only while a pick-up shows.
    GameObject* TapArea = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

    void ShowResource(Resources resource) override;
    bool IsShowing() const { return resourceSpawned; }

    // A spot standing on the ground at (x, z) with its coin, gem, bursts and tap area (named
    // `name` + " Tap Area").
    static ResourceSpawner& CreatePrefab(GameObject& parent, const std::string& name, float x, float z,
                                         bool gems);

private:
    void Tapped();
    void Collect();

    Resources currentlyHeldResource = Gold;
    bool resourceSpawned = false;
    std::vector<float> _restHeights;
    float _bobTime = 0.0f;
};
