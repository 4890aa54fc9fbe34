#pragma once

#include "engine/Event.h"
#include "ui/framework/UIObject.h"

#include <vector>

class AudioSource;
class GameObject;
class ParticleEffect;
class SceneLabel;
class SceneSprite;
class UITextSpawner;
struct GeneratorData;

// One building of the town: the model of its tier, scaffolding with a progress bar and the time
// left while a construction or tier upgrade runs, a burst of particles when one finishes, a
// bouncing marker when a level or tier can be bought, and floating "+" texts as it earns. A tap
// asks for its panel. Redraws on the interface refresh; the end of an upgrade is seen there. A new
// town redraws it at once from its record, as a new game would show it, and a starter bursts with
// particles once the town is seen again.
class UIGeneratorObject : public UIObject {
public:
    int ID = 0;
    bool HideModelWhenUpgrading = false;
    bool UseModelsFromScene = false;
    std::vector<GameObject*> GeneratorLevels;
    GameObject* ModelsParentObject = nullptr;
    GameObject* UpgradeAnimation = nullptr;
    GameObject* UpgradeSliderContainer = nullptr;
    // The progress display: a bar whose fill follows the upgrade (our stand-in for a clip
    // positioned by hand) and the time left.
    SceneSprite* UpgradeProgressSlider = nullptr;
    SceneLabel* UpgradeTimeLeft = nullptr;
    ParticleEffect* UpgradeFinishedParticles = nullptr;
    GameObject* ActionReadyIndicator = nullptr;
    UITextSpawner* TextSpawner = nullptr;
    // A locked plot says which level unlocks it.
    SceneLabel* LockedLabel = nullptr;
    // Over a building that stores its output: a bubble with the resource's icon while the store
    // holds something; a tap on it collects the store.
    GameObject* StoredBubble = nullptr;
    SceneSprite* StoredBubbleSprite = nullptr;
    // Played when the store is collected.
    AudioSource* CollectSound = nullptr;
    // A tap on the building, with its id; the town sends it on to the building's panel.
    Event<int> OnTapped;
    GeneratorData* _dataReference = nullptr;
    int activeLevel = -1;
    bool upgradingShown = false;
    // A new town was founded: the burst waits until no panel covers the town.
    bool newTownBurstDue = false;

    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;
    void RefreshObject() override;

    void ShowGeneratorLevel(int level);
    // Shows what the record says: its tier's model, the scaffolding or the locked plot.
    void ShowFromRecord();
    void OnGenerated(int id);
    // Raises OnTapped for a building, not for a locked plot.
    void Tapped();
    // The bubble's tap: pays the store with the flying icons, a floating amount and a chime.
    void CollectStored();

    // The building of generator `id` on the ground at (x, z), named "Building " + id.
    static UIGeneratorObject& CreatePrefab(GameObject& parent, int id, float x, float z);

private:
    // The top of the drawn model above the ground.
    float RoofHeight() const;
    // Stands the marker, the bubble, the progress display and the floating texts against the
    // drawn model, so they stay over this building whatever its picture.
    void PlaceOverlays();
    void UpdateStoredBubble();
    void ShowUpgrade();
    void OnUnlocked(int id);
    void OnNewTownFounded();
    void UpdateLockedLabel();

    Event<int>::Token _generatedToken = 0;
    Event<int>::Token _unlockedToken = 0;
    Event<double>::Token _newTownToken = 0;
    bool _subscribed = false;
    float _markerTime = 0.0f;
    float _markerRest = 0.0f;
};
