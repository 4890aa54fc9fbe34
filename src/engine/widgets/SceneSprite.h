#pragma once

#include "engine/Picture.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/ComponentRegistry.h"

#include <vector>

// A picture in the scene at its object's position on the ground plane (x, z), Width x Height
// scene units. Standing sprites rise from the ground with their bottom centre on that point;
// flat ones (ground, river, plots) lie on the plane centred on it, Width along x and Height
// along z. Flat sprites are drawn first, then standing ones from far (large z) to near.
class SceneSprite : public RegisteredComponent<SceneSprite> {
public:
    SceneSprite() = default;
    SceneSprite(Picture sprite, float width, float height)
        : Sprite(std::move(sprite)), Width(width), Height(height) {}

    Picture Sprite;
    float Width = 1.0f;
    float Height = 1.0f;
    Color Tint;
    bool Flat = false;
    // Among flat sprites, lower layers are drawn first.
    int Layer = 0;

    // The active sprites of the world in drawing order.
    static std::vector<SceneSprite*> InDrawOrder(const World& world);
};
