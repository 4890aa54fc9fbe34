/*
 * Finds the towns manager on waking, relays its founding event to this component's own listeners
 * and answers the interface from the same pointer. Awake has to run before any other call, and the
 * manager has to be in the world by then.
 */
#include "ui/framework/UITownsController.h"

#include "engine/World.h"
#include "meta/TownsManager.h"

UITownsController* UITownsController::Instance = nullptr;

void UITownsController::Awake() {
    _manager = world().FindObjectOfType<TownsManager>();
    // The lambda holds this component, so the token is kept to end the subscription in OnDestroy;
    // otherwise a later founding would call into a destroyed object.
    _foundedToken =
        _manager->OnNewTownFounded.Subscribe([this](double bonus) { OnNewTownFounded.Raise(bonus); });
    Instance = this;
}

void UITownsController::OnDestroy() {
    _manager->OnNewTownFounded.Unsubscribe(_foundedToken);
    if (Instance == this) {
        Instance = nullptr;
    }
}

int UITownsController::NewTownLevel() const {
    return _manager->NewTownLevel();
}
bool UITownsController::IsNewTownOffered() const {
    return _manager->IsNewTownOffered();
}
bool UITownsController::CanFoundNewTown() const {
    return _manager->CanFoundNewTown();
}
void UITownsController::FoundNewTown() {
    _manager->FoundNewTown();
}
int UITownsController::TownsFounded() const {
    return _manager->TownsFounded();
}
double UITownsController::TownBonus() const {
    return _manager->TownBonus();
}
double UITownsController::BonusIfFoundedNow() const {
    return _manager->BonusIfFoundedNow();
}
double UITownsController::BonusIfFoundedAtNextLevel() const {
    return _manager->BonusIfFoundedAtNextLevel();
}
