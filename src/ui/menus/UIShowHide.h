#pragma once

#include "engine/Component.h"

#include <vector>

class GameObject;

// Hides the whole interface for a clear view of the scene and brings it back.
class UIShowHide : public Component {
public:
    std::vector<GameObject*> UIObjects;
    // The control that brings the interface back; shown only while it is hidden.
    GameObject* ShowUIObject = nullptr;
    bool hidden = false;

    // Flips between shown and hidden; true when the interface is now hidden.
    bool ShowHideUI();
};
