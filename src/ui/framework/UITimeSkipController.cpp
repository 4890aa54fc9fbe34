/*
 * Looks up the time skip manager once on waking and sends each call straight to that pointer, so
 * Awake must have run, with the manager already in the world, before any panel asks.
 */
#include "ui/framework/UITimeSkipController.h"

#include "engine/World.h"
#include "meta/TimeSkipManager.h"

UITimeSkipController* UITimeSkipController::Instance = nullptr;

void UITimeSkipController::Awake() {
    _manager = world().FindObjectOfType<TimeSkipManager>();
    Instance = this;
}

void UITimeSkipController::OnDestroy() {
    // Another instance may have taken the pointer over since; it is then left alone.
    if (Instance == this) {
        Instance = nullptr;
    }
}

int UITimeSkipController::CostForSkip(TimeSkipLevel level) const {
    return _manager->CostForSkip(level);
}
int UITimeSkipController::SkipTicksAmount(TimeSkipLevel level) const {
    return _manager->SkipTicks(level);
}
void UITimeSkipController::SkipTime(TimeSkipLevel level) {
    _manager->SkipTimeIfPossibe(level);
}
bool UITimeSkipController::CanSkipTime(TimeSkipLevel level) const {
    return _manager->CanSkipTime(level);
}
