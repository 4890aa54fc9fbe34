#pragma once

#include "engine/Component.h"
#include "engine/widgets/Color.h"

// The root of the interface, on the object named "Canvas". Everything under it is drawn over
// the scene in tree order (a parent before its children, siblings in order) while active.
// Interface coordinates are logical canvas units of a portrait 1080 x 1920 screen, scaled to
// the window.
class Canvas : public Component {
public:
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;
    static constexpr const char* ObjectName = "Canvas";
};
