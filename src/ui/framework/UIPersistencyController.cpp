/*
 * Finds the save manager once in Awake and reads its last finished save on each query, keeping no
 * copy of the result.
 */
#include "ui/framework/UIPersistencyController.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "persistence/PersistencyManager.h"

UIPersistencyController* UIPersistencyController::Instance = nullptr;

void UIPersistencyController::Awake() {
    _manager = world().FindObjectOfType<PersistencyManager>();
    Instance = this;
}

void UIPersistencyController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool UIPersistencyController::SavingFailed() const {
    // With no manager the answer is false, which also keeps SaveProblem from using a null pointer.
    if (_manager == nullptr) {
        return false;
    }
    const auto& last = _manager->LastFinishedSave();
    return last.has_value() && last->Stage == SaveStage::Failed;
}

std::string UIPersistencyController::SaveProblem() const {
    // A true SavingFailed proves that both the manager and a finished save exist.
    return SavingFailed() ? _manager->LastFinishedSave()->Problem : std::string();
}

std::string UIPersistencyController::SaveFolder() const {
    return Services::Storage().Folder();
}
