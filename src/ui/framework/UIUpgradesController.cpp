/*
 * Gives the interface its view of the upgrades by passing each question, and the purchase itself,
 * to the manager found on waking. Nothing is kept here but the pointer, so a panel sees the
 * manager's present answer each time. No id is checked on the way through.
 */
#include "ui/framework/UIUpgradesController.h"

#include "engine/World.h"
#include "generators/UpgradesManager.h"

UIUpgradesController* UIUpgradesController::Instance = nullptr;

void UIUpgradesController::Awake() {
    _manager = world().FindObjectOfType<UpgradesManager>();
    Instance = this;
}

void UIUpgradesController::OnDestroy() {
    // Clears the shared pointer only if it still names this component, so a successor stays
    // reachable.
    if (Instance == this) {
        Instance = nullptr;
    }
}

int UIUpgradesController::UpgradesAmount() const {
    return _manager->UpgradesAmount();
}
UpgradesData* UIUpgradesController::UpgradeData(int id) const {
    return _manager->GetUpgrade(id);
}
// No copy of the costs is made here: the reference comes straight from the manager, which decides
// how long it stays valid.
const std::vector<double>& UIUpgradesController::UpgradeCost(int id) const {
    return _manager->UpgradeCost(id);
}
bool UIUpgradesController::Completed(int id) const {
    return _manager->Completed(id);
}
bool UIUpgradesController::CanShow(int id) const {
    return _manager->CanShow(id);
}
bool UIUpgradesController::CanUpgrade(int id) const {
    return _manager->CanUpgrade(id);
}
void UIUpgradesController::Upgrade(int id) {
    _manager->Upgrade(id);
}
bool UIUpgradesController::AllUpgradesCompleted() const {
    return _manager->AllUpgradesCompleted();
}
float UIUpgradesController::CurrentUpgradeModifier(int id) const {
    return _manager->CurrentUpgradeModifier(id);
}
const Picture& UIUpgradesController::UpgradeImage(int id) const {
    return _manager->UpgradeImage(id);
}
const std::string& UIUpgradesController::UpgradeTitle(int id) const {
    return _manager->UpgradeTitle(id);
}
const std::string& UIUpgradesController::UpgradeDescription(int id) const {
    return _manager->UpgradeDescription(id);
}
