/*
 * Makes picture buttons and opens or closes panels through the shared ActivePanel register. Both
 * label lookups rely on the button's name plus "Label", so renaming either object breaks them.
 */
#include "ui/meta/MetaPrefabs.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIObject.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <algorithm>

namespace MetaPrefabs {

Button& IconButton(GameObject& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& caption, Color color, Anchor anchor) {
    Button& button = UIPrefabs::TextButton(parent, name, rect, caption, color, anchor, UIStyle::NumberSize);
    GameObject& object = button.gameObject();
    // Leaves 20 units above and below, up to a size of 96. A button 120 high gets an 80 icon at y
    // 20 and its label at x 108.
    const float icon = std::min(rect.Height - 40.0f, 96.0f);
    UIPrefabs::Picture(object, name + "Icon", Rect{20, (rect.Height - icon) * 0.5f, icon, icon}, picture);
    auto* label = object.FindChild(name + "Label")->GetComponent<RectTransform>();
    label->Local.X = icon + 28.0f;
    return button;
}

Label& ButtonLabel(Button& button) {
    return *button.gameObject().FindChild(button.gameObject().Name() + "Label")->GetComponent<Label>();
}

bool OpenModal(UIObject& panel) {
    // Checked before anything changes, so a refused panel is neither shown nor registered.
    if (!panel.CanOpen()) {
        return false;
    }
    panel.gameObject().SetActive(true);
    panel.SetPanel();
    return true;
}

void CloseModal(UIObject& panel) {
    // Another panel may hold the register by now, and its entry must survive this close.
    if (UIObject::ActivePanel == &panel) {
        panel.ClearPanel();
    }
    panel.gameObject().SetActive(false);
}

} // namespace MetaPrefabs
