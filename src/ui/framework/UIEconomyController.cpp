/*
 * Reads and changes resource balances through the economy manager found in Awake. No balance is
 * cached, so Resource asks the manager anew and a panel must poll to see a change.
 */
#include "ui/framework/UIEconomyController.h"

#include "core/EconomyManager.h"
#include "engine/World.h"

UIEconomyController* UIEconomyController::Instance = nullptr;

void UIEconomyController::Awake() {
    _manager = world().FindObjectOfType<EconomyManager>();
    Instance = this;
}

void UIEconomyController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIEconomyController::AddResource(int id, double amount) {
    _manager->AddResource(id, amount);
}

double UIEconomyController::Resource(int id) const {
    return _manager->Resource(id);
}
