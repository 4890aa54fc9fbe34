#include "ui/menus/UIWarningMarker.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

#include <string>

void UIWarningMarker::UpdateMarker(int value) {
    if (value == 0) {
        gameObject().SetActive(false);
        return;
    }
    if (Counter != nullptr) {
        Counter->Text = value > 9 ? "9+" : std::to_string(value);
    }
    gameObject().SetActive(true);
}

void UIWarningMarker::UpdateMarker(bool show) {
    gameObject().SetActive(show);
}
