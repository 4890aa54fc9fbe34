/*
 * Measures what a scene object shows. DrawnSprites walks the tree for active sprites, and
 * DrawnBounds merges the standing ones into one box in scene units. OpaqueHeight works on a single
 * sprite and samples its picture to find where the visible part begins.
 */
#include "engine/widgets/SceneBounds.h"

#include "engine/GameObject.h"
#include "engine/PictureShapes.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTransform.h"

#include <algorithm>

namespace {

void Collect(const GameObject& object, std::vector<const SceneSprite*>& sprites) {
    // An inactive object hides its whole branch, so its children are not visited.
    if (!object.ActiveSelf()) {
        return;
    }
    if (const auto* sprite = object.GetComponent<SceneSprite>(); sprite != nullptr) {
        sprites.push_back(sprite);
    }
    for (const GameObject* child : object.Children()) {
        Collect(*child, sprites);
    }
}

} // namespace

std::vector<const SceneSprite*> DrawnSprites(const GameObject& root) {
    std::vector<const SceneSprite*> sprites;
    // Collect checks flags only from the root downwards; this check covers the ancestors above it.
    if (root.ActiveInHierarchy()) {
        Collect(root, sprites);
    }
    return sprites;
}

std::optional<SceneBox> DrawnBounds(const GameObject& root) {
    std::optional<SceneBox> box;
    for (const SceneSprite* sprite : DrawnSprites(root)) {
        // Flat or empty sprites add nothing, so a tree holding only those gives no box.
        if (sprite->Flat || sprite->Width <= 0.0f || sprite->Height <= 0.0f) {
            continue;
        }
        const Vector3 foot = ScenePosition(sprite->gameObject());
        // The position is the sprite's bottom centre: a width of 4 at X = 10 spans 8 to 12.
        const SceneBox own{foot.X - sprite->Width * 0.5f, foot.X + sprite->Width * 0.5f, foot.Y,
                           foot.Y + sprite->Height, foot.Z};
        if (!box) {
            box = own;
            continue;
        }
        box->Left = std::min(box->Left, own.Left);
        box->Right = std::max(box->Right, own.Right);
        box->Bottom = std::min(box->Bottom, own.Bottom);
        box->Top = std::max(box->Top, own.Top);
        // Smaller z is nearer to the viewer.
        box->Z = std::min(box->Z, own.Z);
    }
    return box;
}

float OpaqueHeight(const SceneSprite& sprite) {
    if (!PictureShapes::Has(sprite.Sprite)) {
        return sprite.Height;
    }
    const float aspect = PictureShapes::Aspect(sprite.Sprite);
    // Aspect is width over height. A picture of aspect 1 in a sprite 2 wide and 3 high is limited
    // by the width and drawn 2 high.
    const float drawn = aspect > 0.0f ? std::min(sprite.Height, sprite.Width / aspect) : sprite.Height;
    constexpr int Cells = PictureShapes::Resolution;
    // Rows run from the top and are sampled at cell centres, so the first opaque cell marks the
    // visible top. If that row lies a quarter of the way down, the result is 0.75 of the drawn
    // height.
    for (int row = 0; row < Cells; ++row) {
        const float v = (static_cast<float>(row) + 0.5f) / Cells;
        for (int column = 0; column < Cells; ++column) {
            if (PictureShapes::OpaqueAt(sprite.Sprite, (static_cast<float>(column) + 0.5f) / Cells, v)) {
                return drawn * (1.0f - static_cast<float>(row) / Cells);
            }
        }
    }
    return 0.0f;
}
