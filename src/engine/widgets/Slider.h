#pragma once

#include "engine/Component.h"
#include "engine/widgets/Color.h"

// A horizontal bar showing Value between 0 and 1 as a filled track (a display: the game's
// sliders are progress bars, not controls).
class Slider : public Component {
public:
    Color TrackColor = Color::Hex(0xE0C9A6);
    Color FillColor = Color::Hex(0x3FAE5A);
    float CornerRadius = 12.0f;

    float Value() const { return _value; }
    // Clamped into 0..1; NaN counts as 0.
    void SetValue(float value) { _value = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

private:
    float _value = 0.0f;
};
