#include "engine/widgets/SceneBounds.h"

#include "engine/GameObject.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTransform.h"

#include <algorithm>

namespace {

void Collect(const GameObject& object, std::vector<const SceneSprite*>& sprites) {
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
    if (root.ActiveInHierarchy()) {
        Collect(root, sprites);
    }
    return sprites;
}

std::optional<SceneBox> DrawnBounds(const GameObject& root) {
    std::optional<SceneBox> box;
    for (const SceneSprite* sprite : DrawnSprites(root)) {
        if (sprite->Flat || sprite->Width <= 0.0f || sprite->Height <= 0.0f) {
            continue;
        }
        const Vector3 foot = ScenePosition(sprite->gameObject());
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
        box->Z = std::min(box->Z, own.Z);
    }
    return box;
}
