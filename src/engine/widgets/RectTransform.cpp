/*
 * Resolves a rect by recursing up to the topmost RectTransform and placing each level inside the
 * one above it. LayoutRect and CanvasRect follow the same chain, but only the second adds animator
 * offsets. Nothing is cached, so a change to any Local or pose shows in the next call.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Canvas.h"

namespace {

const RectTransform* ParentTransform(const GameObject& object) {
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        if (const auto* rect = parent->GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

// The slide offsets of the animators between this object and the next rect above it.
void AddOffsets(const GameObject& object, const RectTransform* upTo, float& x, float& y) {
    // Stops before the parent rect's own object, whose animator is already counted in the parent's
    // CanvasRect; going on would add it twice. With no parent rect the walk runs to the root.
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (node != &object && upTo != nullptr && node == &upTo->gameObject()) {
            return;
        }
        if (const auto* animator = node->GetComponent<Animator>()) {
            x += animator->Pose().OffsetX;
            y += animator->Pose().OffsetY;
        }
    }
}

} // namespace

Rect RectTransform::Place(const Rect& parent, const Rect& local, Anchor anchoring) {
    if (anchoring == Anchor::Stretch) {
        // Here Local.Width and Local.Height are margins: X = 24 and Width = 24 in a parent 1080
        // wide leave 1032.
        return Rect{parent.X + local.X, parent.Y + local.Y, parent.Width - local.X - local.Width,
                    parent.Height - local.Y - local.Height};
    }
    // Relies on the enum listing the nine points row by row, three to a row. BottomRight is 8, so
    // across and down are both 1: a child 200 wide with X = -24 in a parent 1080 wide at 0 starts
    // at 856.
    const int index = static_cast<int>(anchoring);
    const float across = static_cast<float>(index % 3) * 0.5f;
    const float down = static_cast<float>(index / 3) * 0.5f;
    return Rect{parent.X + (parent.Width - local.Width) * across + local.X,
                parent.Y + (parent.Height - local.Height) * down + local.Y, local.Width, local.Height};
}

Rect RectTransform::ParentRect(bool withAnimation) const {
    if (const RectTransform* parent = ParentTransform(gameObject())) {
        return withAnimation ? parent->CanvasRect() : parent->LayoutRect();
    }
    return Rect{0.0f, 0.0f, Canvas::Width, Canvas::Height};
}

Rect RectTransform::LayoutRect() const {
    return Place(ParentRect(false), Local, Anchoring);
}

Rect RectTransform::CanvasRect() const {
    Rect rect = Place(ParentRect(true), Local, Anchoring);
    // Animators on plain objects between this rect and its parent's rect move it too.
    AddOffsets(gameObject(), ParentTransform(gameObject()), rect.X, rect.Y);
    return rect;
}
