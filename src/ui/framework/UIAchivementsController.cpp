/*
 * Gives the interface one shared way to the achievements. Awake looks up the manager in the world
 * and publishes this controller as Instance; the other methods pass straight through to that
 * manager, so they need Awake to have found one.
 */
#include "ui/framework/UIAchivementsController.h"

#include "engine/World.h"
#include "meta/AchivementsManager.h"

UIAchivementsController* UIAchivementsController::Instance = nullptr;

void UIAchivementsController::Awake() {
    _manager = world().FindObjectOfType<AchivementsManager>();
    Instance = this;
}

void UIAchivementsController::OnDestroy() {
    // A controller destroyed after another has taken over must not clear the newer one's pointer.
    if (Instance == this) {
        Instance = nullptr;
    }
}

::AchivementData* UIAchivementsController::AchivementData(int id) const {
    return _manager->GetAchivement(id);
}
int UIAchivementsController::AchivementsAmount() const {
    return _manager->AchivementsAmount();
}
bool UIAchivementsController::AnyAchivementToCollect() const {
    return _manager->AnyAchivementToCollect();
}
bool UIAchivementsController::CanCollect(int id) const {
    return _manager->CanCollect(id);
}
bool UIAchivementsController::CanShow(int id) const {
    return _manager->CanShow(id);
}
void UIAchivementsController::CollectAchivement(int id) {
    _manager->CollectAchivement(id);
}
