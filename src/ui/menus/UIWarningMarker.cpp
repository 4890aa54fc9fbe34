/*
 * Turns a count or a plain yes or no into a badge by switching the badge's own object on and off.
 * It is built hidden and appears with the first update that calls for it.
 */
#include "ui/menus/UIWarningMarker.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <string>

void UIWarningMarker::UpdateMarker(int value) {
    if (value == 0) {
        gameObject().SetActive(false);
        return;
    }
    if (Counter != nullptr) {
        // 9 shows as "9", while 10 and above show as "9+", which keeps the text within the small
        // badge.
        Counter->Text = value > 9 ? "9+" : std::to_string(value);
    }
    gameObject().SetActive(true);
}

void UIWarningMarker::UpdateMarker(bool show) {
    // The counter keeps whatever text it had before.
    gameObject().SetActive(show);
}

UIWarningMarker& UIWarningMarker::CreatePrefab(GameObject& button, const std::string& name) {
    // A corner radius of 32 on a 64 square makes the badge round.
    Image& badge =
        UIPrefabs::Panel(button, name, Rect{-4, 4, 64, 64}, UIStyle::Marker, 32.0f, Anchor::TopRight);
    badge.Outline = Color::Hex(0xFFFFFF);
    badge.OutlineWidth = 4.0f;
    auto& marker = badge.gameObject().AddComponent<UIWarningMarker>();
    auto& counter = UIPrefabs::Text(badge.gameObject(), name + "Counter", Rect{0, 0, 0, 0}, "",
                                    UIStyle::CaptionSize, UIStyle::WhiteText, Anchor::Stretch);
    counter.Bold = true;
    marker.Counter = &counter;
    badge.gameObject().SetActive(false);
    return marker;
}
