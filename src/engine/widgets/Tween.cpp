/*
 * Computes eased values from elapsed time; Update advances the clock and Value only reads it.
 */
#include "engine/widgets/Tween.h"

#include <algorithm>

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1.0f;
        // Starts at 0 (u = -1 gives 1 - 2.70158 + 1.70158), rises above 1 and settles at 1.
        return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
    }
    return t;
}

float Tween::Update(float deltaTime) {
    // Capped at the duration so the last value lands on the target; the inner max keeps a negative
    // duration from making the elapsed time negative.
    _elapsed = std::min(_elapsed + deltaTime, std::max(_duration, 0.0f));
    return Value();
}

float Tween::Value() const {
    // Avoids dividing by zero: a tween without duration is at its target at once.
    if (_duration <= 0.0f) {
        return _to;
    }
    return _from + (_to - _from) * EaseValue(_ease, _elapsed / _duration);
}
