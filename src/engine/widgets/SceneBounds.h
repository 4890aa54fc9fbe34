#pragma once

#include <optional>
#include <vector>

class GameObject;
class SceneSprite;

// What the player sees of a scene object: the active standing sprites on it and under it. Tap
// areas, markers, floating texts and timers are placed against these bounds, so they follow the
// drawn picture rather than the object's position.
struct SceneBox {
    // Scene units: x across, y up from the ground, at depth Z (the nearest sprite's).
    float Left = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
    float Top = 0.0f;
    float Z = 0.0f;

    float CenterX() const { return (Left + Right) * 0.5f; }
};

// The active sprites on `root` and under it, in tree order (inactive branches skipped).
std::vector<const SceneSprite*> DrawnSprites(const GameObject& root);
// The box around the standing sprites of DrawnSprites(root), or none when nothing is drawn.
std::optional<SceneBox> DrawnBounds(const GameObject& root);
// How high over its foot a standing sprite's picture is opaque: a picture is fitted into the
// sprite's rect, and where the drawing backend knows its shape, clear rows at its top do not
// count. The rect's height for a picture whose shape is not known.
float OpaqueHeight(const SceneSprite& sprite);
