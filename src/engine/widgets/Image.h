#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/widgets/Color.h"

// Which part of an image a fill fraction below 1 keeps.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A picture (an SVG asset name) drawn into its object's rect, tinted by Tint; with no picture, a
// flat rectangle of Tint with rounded corners and an optional outline. Fill below 1 draws only
// that fraction of it, for progress bars.
class Image : public Component {
public:
    Image() = default;
    explicit Image(Color tint, float cornerRadius = 0.0f) : Tint(tint), CornerRadius(cornerRadius) {}
    explicit Image(Picture sprite, Color tint = Color{}) : Sprite(std::move(sprite)), Tint(tint) {}

    Picture Sprite;
    Color Tint;
    float CornerRadius = 0.0f;
    Color Outline = Color{0, 0, 0, 0};
    float OutlineWidth = 0.0f;
    // Fits the picture inside the rect keeping its proportions (centred) instead of stretching it.
    bool PreserveAspect = true;
    float Fill = 1.0f;
    FillDirection Direction = FillDirection::LeftToRight;
    // Takes taps, so they do not reach what lies below (a panel's card, a dimming screen).
    bool RaycastTarget = false;

    void SetFill(float fraction) { Fill = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction); }
};
