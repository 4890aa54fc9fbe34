/*
 * One flag drives both sides: the listed objects take its old value, the show control the
 * opposite.
 */
#include "ui/menus/UIShowHide.h"

#include "engine/GameObject.h"

bool UIShowHide::ShowHideUI() {
    for (GameObject* object : UIObjects) {
        object->SetActive(hidden);
    }
    if (ShowUIObject != nullptr) {
        ShowUIObject->SetActive(!hidden);
    }
    hidden = !hidden;
    return hidden;
}
