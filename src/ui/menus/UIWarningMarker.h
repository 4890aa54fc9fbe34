#pragma once

#include "engine/Component.h"

#include <string>

class GameObject;
class Label;

// A red counter badge on a button. Hiding it hides its own object.
class UIWarningMarker : public Component {
public:
    Label* Counter = nullptr;

    // 0 hides the badge; otherwise it shows the value, or "9+" above nine.
    void UpdateMarker(int value);
    void UpdateMarker(bool show);

    // A hidden badge named `name` at the top right corner of `button`, with its counter label.
    static UIWarningMarker& CreatePrefab(GameObject& button, const std::string& name);
};
