#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

class AdventuresManager;
class DataProvider;
class GeneratorsManager;
class PersistencyManager;
class QuestsManager;
class UpgradesManager;

// The game clock: turns frame time into ticks of a fixed length, raises one tick event per tick
// (generators first, in catalogue order, then the other subscribers), counts ticks towards the
// autosave, saves when the application loses focus and turns the time away into ticks when it
// comes back.
class TickManager : public Component {
public:
    using TickAction = Event<>;

    // The one tick manager, set by Init.
    static inline TickManager* Instance = nullptr;
    // Length of one tick in seconds, copied from the catalogue by Init.
    static inline float TickTime = 0.25f;

    void Init(DataProvider& dataProvider, PersistencyManager& persistencyManager,
              GeneratorsManager& generatorsManager, QuestsManager& questsManager,
              UpgradesManager& upgradesManager, AdventuresManager& adventuresManager);

    void Update(float deltaTime) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    TickAction OnTick;

    // The moment the time away on returning is counted from.
    DateTime LastSaveTime() const { return lastSaveTime; }

private:
    void RunTick();
    void ApplicationLostFocus();
    void ApplicationRegainedFocus();

    // Seconds gathered towards the next tick, never more than one tick length after a tick.
    float currentTimer = 0.0f;
    int ticksToAutosave = 0;
    DateTime lastSaveTime;
    bool _initialised = false;
    DataProvider* _dataProvider = nullptr;
    PersistencyManager* _persistencyManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    QuestsManager* _questsManager = nullptr;
    UpgradesManager* _upgradesManager = nullptr;
    AdventuresManager* _adventuresManager = nullptr;
};
