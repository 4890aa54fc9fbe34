/*
 * Turns an Escape press into something the player could have tapped: the reachable close button
 * drawn last or, failing that, the open bar menu's own button. Reachability is asked of Input, so
 * whatever covers a button also shields it from the key.
 */
#include "ui/menus/UIBackKey.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/menus/UIBottomPanel.h"

#include <functional>

namespace {

// Only the middle of the button is tested: one covered there counts as unreachable even if its
// edges show.
bool Reachable(const Input& input, Button& button) {
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const Rect drawn = rect->CanvasRect();
    return input.ButtonAt(drawn.CenterX(), drawn.CenterY()) == &button;
}

// Visits the shown objects in drawing order.
void ShownInDrawingOrder(GameObject& object, const std::function<void(GameObject&)>& visit) {
    // A hidden object ends the walk for its whole subtree.
    if (!object.ActiveSelf()) {
        return;
    }
    visit(object);
    for (GameObject* child : object.Children()) {
        ShownInDrawingOrder(*child, visit);
    }
}

} // namespace

void UIBackKey::Update(float /*deltaTime*/) {
    if (const Input* input = Input::Find(world()); input != nullptr && input->GetKeyDown(Key::Escape)) {
        GoBack();
    }
}

bool UIBackKey::GoBack() {
    if (Button* close = TopmostReachableCloseButton()) {
        return close->Click();
    }
    if (BottomPanel == nullptr || !BottomPanel->panelOpened) {
        return false;
    }
    // The bar's own button of the open menu must be uncovered, as the player would tap it.
    const Input* input = Input::Find(world());
    const int open = BottomPanel->currentlyOpenMenu;
    // currentlyOpenMenu is -1 while no menu is open, so it is checked before it becomes an index.
    if (input == nullptr || open < 0 || open >= static_cast<int>(BottomPanel->MenuButtons.size())) {
        return false;
    }
    Button* menuButton = BottomPanel->MenuButtons[static_cast<std::size_t>(open)];
    if (menuButton == nullptr || !Reachable(*input, *menuButton)) {
        return false;
    }
    BottomPanel->ClosePanel();
    return true;
}

Button* UIBackKey::TopmostReachableCloseButton() const {
    const Input* input = Input::Find(world());
    GameObject* canvas = world().Find(Canvas::ObjectName);
    // The walk tests ActiveSelf from the canvas down, so a hidden parent of the canvas has to be
    // caught here.
    if (input == nullptr || canvas == nullptr || !canvas->ActiveInHierarchy()) {
        return nullptr;
    }
    Button* topmost = nullptr;
    ShownInDrawingOrder(*canvas, [&](GameObject& object) {
        auto* button = object.GetComponent<Button>();
        if (button != nullptr && button->ClosesPanel && button->Interactable && Reachable(*input, *button)) {
            // Each later match overwrites the earlier one, which leaves the button drawn on top.
            topmost = button;
        }
    });
    return topmost;
}
