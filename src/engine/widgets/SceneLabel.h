#pragma once

#include "engine/widgets/Color.h"
#include "engine/widgets/ComponentRegistry.h"

#include <string>

// Text in the scene, centred above its object's position on the ground plane, drawn after the
// sprites. The font size is in canvas units and does not change with the camera's zoom.
class SceneLabel : public RegisteredComponent<SceneLabel> {
public:
    SceneLabel() = default;
    explicit SceneLabel(std::string text, float fontSize = 42.0f)
        : Text(std::move(text)), FontSize(fontSize) {}

    std::string Text;
    float FontSize = 42.0f;
    Color TextColor = Color::Hex(0xFFFFFF);
    // Drawn behind the text for legibility over the scene; alpha 0 for none.
    Color OutlineColor = Color::Hex(0x3B2F2A);
    bool Bold = true;
};
