/*
 * Keeps the scroll offset within the content's height and mirrors it into the content's rect. Both
 * setters store their value even without Content.
 */
#include "engine/widgets/ScrollList.h"

#include "engine/GameObject.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

void ScrollList::SetContentHeight(float height) {
    _contentHeight = std::max(0.0f, height);
    if (Content != nullptr) {
        if (auto* rect = Content->GetComponent<RectTransform>()) {
            rect->Local.Height = _contentHeight;
        }
    }
    // Clamps again, because shorter content lowers the limit: at offset 400 in a viewport of 600,
    // shrinking from 1000 to 800 pulls the offset back to 200.
    SetOffset(_offset);
}

float ScrollList::MaxOffset() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const float viewport = rect != nullptr ? rect->LayoutRect().Height : 0.0f;
    return std::max(0.0f, _contentHeight - viewport);
}

void ScrollList::SetOffset(float offset) {
    _offset = std::clamp(offset, 0.0f, MaxOffset());
    if (Content != nullptr) {
        if (auto* rect = Content->GetComponent<RectTransform>()) {
            rect->Local.Y = -_offset;
        }
    }
}
