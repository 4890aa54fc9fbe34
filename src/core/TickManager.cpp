#include "core/TickManager.h"

#include "core/DataProvider.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "generators/UpgradesManager.h"
#include "heroes/AdventuresManager.h"
#include "heroes/QuestsManager.h"
#include "persistence/PersistencyManager.h"
#include "persistence/TimeAwayCalcualtor.h"

namespace {
constexpr int MaxTicksAway = 2'160'000;
}

void TickManager::Init(DataProvider& dataProvider, PersistencyManager& persistencyManager,
                       GeneratorsManager& generatorsManager, QuestsManager& questsManager,
                       UpgradesManager& upgradesManager, AdventuresManager& adventuresManager) {
    Instance = this;
    _dataProvider = &dataProvider;
    _persistencyManager = &persistencyManager;
    _generatorsManager = &generatorsManager;
    _questsManager = &questsManager;
    _upgradesManager = &upgradesManager;
    _adventuresManager = &adventuresManager;
    lastSaveTime = Services::Clock().Now();
    TickTime = dataProvider.GameData.TickTimer;
    _initialised = true;
}

void TickManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void TickManager::Update(float deltaTime) {
    if (!_initialised) {
        return;
    }
    currentTimer += deltaTime;
    if (currentTimer > TickTime) {
        // At most one tick per frame. The part of a tick left over carries on, so frames that do
        // not divide the tick length still tick at its exact rate; a long hitch is not caught up.
        const float excess = currentTimer - TickTime;
        currentTimer = excess < TickTime ? excess : 0.0f;
        RunTick();
    }
}

void TickManager::RunTick() {
    if (OnTick.HasSubscribers()) {
        OnTick.Raise();
    }
    ticksToAutosave += 1;
    if (ticksToAutosave >= _dataProvider->GameData.AutoSaveTimer) {
        ticksToAutosave = 0;
        lastSaveTime = Services::Clock().Now();
        _persistencyManager->SaveGame(Services::Clock().Now());
    }
}

void TickManager::OnApplicationFocus(bool hasFocus) {
    if (!_initialised) {
        return;
    }
    if (hasFocus) {
        ApplicationRegainedFocus();
    } else {
        ApplicationLostFocus();
    }
}

void TickManager::ApplicationLostFocus() {
    _persistencyManager->SaveGame(Services::Clock().Now());
}

void TickManager::ApplicationRegainedFocus() {
    const DateTime now = Services::Clock().Now();
    const float seconds = TimeAwayCalcualtor::CalculateTimeFromDates(lastSaveTime, now);
    const float ticks = seconds / TickTime;
    // Also refuses a clock set back (negative) and keeps a huge gap from overflowing the cast.
    if (!(ticks >= 1.0f)) {
        return;
    }
    const int granted = ticks >= static_cast<float>(MaxTicksAway) ? MaxTicksAway : static_cast<int>(ticks);
    // Quests and the adventure get the whole time away; generators are capped.
    _questsManager->AddTicksToAllQuests(granted);
    _adventuresManager->AddTicksToCurrentAdventure(granted);
    lastSaveTime = Services::Clock().Now();
    const float modifier = _upgradesManager->ModifierForType(UpgradeType::OfflineTime);
    const float cap = 7200.0f / TickTime + (modifier * 60.0f) / TickTime;
    const int amount = cap < static_cast<float>(granted) ? static_cast<int>(cap) : granted;
    _generatorsManager->AddTicksToAllGenerators(amount, false);
}
