/*
 * Copies the store controller's number of unopened chests onto the badge at each refresh, leaving
 * it untouched while no controller exists.
 */
#include "ui/menus/UIChestsMarker.h"

#include "ui/framework/UIIAPStoreController.h"
#include "ui/menus/UIWarningMarker.h"

void UIChestsMarker::RefreshObject() {
    if (UIIAPStoreController::Instance != nullptr) {
        Marker->UpdateMarker(UIIAPStoreController::Instance->UnopenedChests());
    }
}
