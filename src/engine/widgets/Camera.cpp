/*
 * Projects scene points and sprites onto the canvas; both rect methods build on ToCanvas, so they
 * share one scale and tilt.
 */
#include "engine/widgets/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTransform.h"

Camera::Point Camera::ToCanvas(const Vector3& scenePoint) const {
    const Vector3 eye = ScenePosition(gameObject());
    // With the default fields, a point 1 right of and 1 beyond the camera at height 0 lands on
    // (540 + 120, 1040 - 72) = (660, 968).
    return Point{CenterX + (scenePoint.X - eye.X) * Scale(),
                 CenterY - ((scenePoint.Z - eye.Z) * Tilt + scenePoint.Y) * Scale()};
}

Rect Camera::StandingRect(const Vector3& scenePoint, float width, float height) const {
    const Point foot = ToCanvas(scenePoint);
    const float w = width * Scale();
    const float h = height * Scale();
    // The point is the middle of the bottom edge, and canvas y grows downwards.
    return Rect{foot.X - w * 0.5f, foot.Y - h, w, h};
}

Rect Camera::SpriteRect(const SceneSprite& sprite) const {
    const Vector3 position = ScenePosition(sprite.gameObject());
    if (!sprite.Flat) {
        return StandingRect(position, sprite.Width, sprite.Height);
    }
    const Point centre = ToCanvas(position);
    const float w = sprite.Width * Scale();
    // Lying on the ground, only the depth is foreshortened, and the rect is centred on the
    // position.
    const float h = sprite.Height * Scale() * Tilt;
    return Rect{centre.X - w * 0.5f, centre.Y - h * 0.5f, w, h};
}

Camera* Camera::Main(const World& world) {
    return ComponentRegistry<Camera>::FirstInWorld(world);
}
