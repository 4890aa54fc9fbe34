#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/widgets/ComponentRegistry.h"
#include "engine/widgets/Rect.h"

class SceneSprite;
class World;

// The view of the scene: looks down on the ground plane from the south at an angle, centred on
// its object's position (x, z). A scene point maps to the canvas as
//   x' = CenterX + (x - camera.x) * UnitSize * Zoom
//   y' = CenterY - ((z - camera.z) * Tilt + y) * UnitSize * Zoom,
// so larger z lies further up the screen (further away). The renderer and the tap test share it.
class Camera : public RegisteredComponent<Camera> {
public:
    float Zoom = 1.0f;
    // Canvas units per scene unit at zoom 1.
    float UnitSize = 120.0f;
    // How much the ground's depth is foreshortened (1 = seen from straight above).
    float Tilt = 0.6f;
    float CenterX = 540.0f;
    float CenterY = 1040.0f;

    struct Point {
        float X = 0.0f;
        float Y = 0.0f;
    };

    Point ToCanvas(const Vector3& scenePoint) const;
    // Canvas units per scene unit across the screen.
    float Scale() const { return UnitSize * Zoom; }
    // Where a sprite is drawn (flat ones: the bounding rect of their foreshortened rectangle).
    Rect SpriteRect(const SceneSprite& sprite) const;
    // A standing rect of that size in scene units on the object's position.
    Rect StandingRect(const Vector3& scenePoint, float width, float height) const;

    // The first active camera of the world, or nullptr; the renderer asks every frame, so it
    // is kept at hand rather than searched for.
    static Camera* Main(const World& world);
};
