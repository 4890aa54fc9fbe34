/*
 * Accepts or refuses a click, counting it before OnClick's handlers run.
 */
#include "engine/widgets/Button.h"

#include "engine/GameObject.h"

bool Button::Click() {
    if (!Interactable || !gameObject().ActiveInHierarchy()) {
        return false;
    }
    ++_clickCount;
    OnClick.Raise();
    return true;
}
