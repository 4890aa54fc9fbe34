#pragma once

// Easing curves for interface motion: each maps progress 0..1 to 0..1 (OutBack overshoots).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

// Progress `t` (clamped into 0..1) shaped by the curve.
float EaseValue(Ease ease, float t);

// A value moving from From to To over Duration seconds of frame time along an easing curve.
// For interface motion only: game timers run on ticks.
class Tween {
public:
    Tween() = default;
    Tween(float from, float to, float duration, Ease ease = Ease::OutQuad)
        : _from(from), _to(to), _duration(duration), _ease(ease) {}

    // Advances by `deltaTime` seconds and returns the new value.
    float Update(float deltaTime);
    float Value() const;
    bool Done() const { return _elapsed >= _duration; }
    float Target() const { return _to; }

private:
    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    Ease _ease = Ease::OutQuad;
};
