#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

// Opens the quests panel when its scene object is tapped (the pier, the boats). Needs a
// SceneTappable on the same object.
class PanelOpenerObject : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    Event<>::Token _tapToken = 0;
};
