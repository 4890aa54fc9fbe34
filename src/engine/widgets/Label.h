#pragma once

#include "engine/Component.h"
#include "engine/widgets/Color.h"

#include <string>

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A line (or, with Wrap, a paragraph) of text drawn inside its object's rect. Sizes are canvas
// units (the height of the font's em).
class Label : public Component {
public:
    Label() = default;
    explicit Label(std::string text, float fontSize = 42.0f, Color textColor = Color::Hex(0x3B2F2A))
        : Text(std::move(text)), FontSize(fontSize), TextColor(textColor) {}

    std::string Text;
    float FontSize = 42.0f;
    Color TextColor = Color::Hex(0x3B2F2A);
    bool Bold = false;
    TextAlign Align = TextAlign::Center;
    VerticalAlign VAlign = VerticalAlign::Middle;
    // Breaks the text into lines at spaces to fit the rect's width.
    bool Wrap = false;
    // Shrinks the font (down to MinFontSize) rather than overflow the rect's width, or with Wrap
    // its height.
    bool ShrinkToFit = false;
    float MinFontSize = 33.0f;
};
