/*
 * Raises the cover on waking and schedules its removal; without a cover it does nothing.
 */
#include "ui/framework/UILoadingPanel.h"

#include "engine/GameObject.h"

void UILoadingPanel::Awake() {
    if (LoadingPanel == nullptr) {
        return;
    }
    LoadingPanel->SetActive(true);
    Invoke(LoadingSeconds, [this] { LoadingPanel->SetActive(false); });
}
