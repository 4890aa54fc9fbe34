#pragma once

#include "engine/Component.h"

// Opens the quests panel when its scene object is tapped (the pier, the boats). Needs a
// SceneTappable on the same object, added first; the subscription goes with that object.
class PanelOpenerObject : public Component {
public:
    void Awake() override;
};
