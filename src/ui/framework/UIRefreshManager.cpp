/*
 * Turns frame time into the shared refresh broadcast and clears the interface's static state when
 * destroyed.
 */
#include "ui/framework/UIRefreshManager.h"

#include "ui/framework/UIObject.h"

Event<> UIRefreshManager::Refresh;

void UIRefreshManager::Update(float deltaTime) {
    currentTimer += deltaTime;
    if (currentTimer > tickTime) {
        // With a tickTime of 0.5, a timer at 0.4 plus a frame of 0.2 broadcasts and drops the
        // extra 0.1.
        currentTimer = 0.0f;
        Refresh.Raise();
    }
}

void UIRefreshManager::OnDestroy() {
    ResetShared();
}

void UIRefreshManager::ResetShared() {
    Refresh = Event<>{};
    UIObject::ActivePanel = nullptr;
}
