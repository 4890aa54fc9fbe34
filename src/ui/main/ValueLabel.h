#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

#include <optional>
#include <string>

class Image;
class Label;

// A caption (text and icon) with a value beside it: one balance of the top bar.
class ValueLabel : public Component {
public:
    Label* LabelText = nullptr;
    Label* ValueText = nullptr;
    Image* LabelImage = nullptr;

    // The caption becomes `labelText` (empty when none); the icon shows `labelImage`, or is
    // switched off when none is given.
    void SetUp(const std::optional<std::string>& labelText, const std::optional<Picture>& labelImage);
    // The value text becomes `value` (empty when none).
    void UpdateValue(const std::optional<std::string>& value);
};
