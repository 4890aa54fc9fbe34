#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "generators/GeneratorData.h"

class GeneratorsManager;
class UpgradesManager;

// The running side of one building: turns ticks (from the clock, taps and grants) into
// generations of resources and runs the timed tier upgrade. All state lives in its record; the
// generators manager creates it and is its only caller.
class Generator : public Component {
public:
    void Init(GeneratorsManager& manager, GeneratorData& data, UpgradesManager& upgradesManager);
    int GeneratorID() const { return _generatorID; }
    GeneratorData& Data() const { return *_data; }

    void Awake() override;
    void OnDestroy() override;

    // One clock tick.
    void HandleTick();
    // Grants ticks at once (time away, skips, rewards); onlyToGenerate leaves a running upgrade alone.
    void AddTicks(int amount, bool onlyToGenerate);
    // One tap on the building.
    void Clicked();
    void CollectResource();
    void StartUpgrading() { _data->BeingUpgraded = true; }
    void LeveledUp(int levels = 1) { _data->CurrentLevel += levels; }
    void ChangeActiveState(bool state) { _data->Active = state; }
    double ResourcePerSecond(int resourceId) const;
    double ResourcePerSecond(int resourceId, int forLevel) const;
    // The rate once the construction or tier upgrade now possible or running has finished: one
    // tier up, and a first level for a building still being built.
    double ResourcePerSecondAfterUpgrade(int resourceId) const;

private:
    double OutputPerGeneration(int resourceId, int level) const;
    double OutputPerGeneration(int resourceId, int level, int tier) const;
    double PerSecond(double perGeneration) const;
    void CheckGeneration();
    void Generate(int times);
    void CheckUpgrade();

    GeneratorData* _data = nullptr;
    GeneratorsManager* _manager = nullptr;
    UpgradesManager* _upgradesManager = nullptr;
    int _generatorID = 0;
    Event<>::Token _tickSubscription = 0;
};
