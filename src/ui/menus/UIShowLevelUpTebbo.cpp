/*
 * Shows the pop-up by activating its object directly.
 */
#include "ui/menus/UIShowLevelUpTebbo.h"

#include "engine/GameObject.h"

void UIShowLevelUpTebbo::OpenPanel() {
    if (LevelUpPopup != nullptr) {
        LevelUpPopup->SetActive(true);
    }
}
