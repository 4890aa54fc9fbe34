#pragma once

#include "engine/widgets/ComponentRegistry.h"

class GameObject;

// A vertical scrolling viewport: its object's rect clips the Content object below it, which is
// moved up by the offset. Dragging inside the rect scrolls; the layout code that fills the
// content sets ContentHeight.
class ScrollList : public RegisteredComponent<ScrollList> {
public:
    // The child object holding the items; its RectTransform's Local.Y follows the offset.
    GameObject* Content = nullptr;

    float ContentHeight() const { return _contentHeight; }
    void SetContentHeight(float height);
    float Offset() const { return _offset; }
    // The largest offset: the content's height beyond the viewport's, or 0.
    float MaxOffset() const;
    // Clamped into 0..MaxOffset.
    void SetOffset(float offset);
    // A drag of the finger by `deltaY` canvas units (down is positive) scrolls the other way.
    void DragBy(float deltaY) { SetOffset(_offset - deltaY); }

private:
    float _contentHeight = 0.0f;
    float _offset = 0.0f;
};
