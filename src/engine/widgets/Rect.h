#pragma once

// An axis-aligned rectangle in canvas units: X grows to the right, Y grows downwards.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    constexpr float CenterX() const { return X + Width * 0.5f; }
    constexpr float CenterY() const { return Y + Height * 0.5f; }
    // Edges included on the left and top, excluded on the right and bottom.
    constexpr bool Contains(float x, float y) const {
        return x >= X && x < Right() && y >= Y && y < Bottom();
    }
    // Grown by `amount` on every side (a larger hit area than the drawing).
    constexpr Rect Inflated(float amount) const {
        return Rect{X - amount, Y - amount, Width + 2.0f * amount, Height + 2.0f * amount};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
