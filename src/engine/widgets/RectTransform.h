#pragma once

#include "engine/Component.h"
#include "engine/widgets/Rect.h"

// Where a rect sits inside its parent's rect. The nine points place the child so that the same
// point of both rects meet, then move it by Local.X and Local.Y (right and down are positive):
// BottomRight with X = -24 keeps the child 24 units from the parent's right edge. Stretch fills the
// parent with margins: Local.X left, Local.Y top, Local.Width right, Local.Height bottom.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

// The layout of an interface object: a rect in canvas units relative to the nearest ancestor
// that has one (the canvas for the top level). Every object under the "Canvas" root that draws
// or takes taps has one.
class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(Rect local, Anchor anchoring = Anchor::TopLeft)
        : Local(local), Anchoring(anchoring) {}

    Rect Local;
    Anchor Anchoring = Anchor::TopLeft;

    // The rect in canvas coordinates from the layout alone.
    Rect LayoutRect() const;
    // The rect where it is drawn and hit: the layout moved by the slide offsets of the animators
    // on this object and its ancestors (scale, spin and fade are drawing effects only).
    Rect CanvasRect() const;
    // The parent's rect in canvas coordinates (the whole canvas at the top).
    Rect ParentRect(bool withAnimation) const;

    // Places `local` inside `parent` by the anchor.
    static Rect Place(const Rect& parent, const Rect& local, Anchor anchoring);
};
