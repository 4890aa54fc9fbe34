/*
 * Writes an optional caption, icon and value into the label's widgets, skipping any widget pointer
 * left null, so a label can be built without some of them.
 */
#include "ui/main/ValueLabel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

void ValueLabel::SetUp(const std::optional<std::string>& labelText,
                       const std::optional<Picture>& labelImage) {
    if (LabelText != nullptr) {
        LabelText->Text = labelText.value_or("");
    }
    if (LabelImage != nullptr) {
        if (labelImage.has_value()) {
            LabelImage->Sprite = *labelImage;
            LabelImage->gameObject().SetActive(true);
        } else {
            // The old sprite stays on the hidden icon until a later picture replaces it.
            LabelImage->gameObject().SetActive(false);
        }
    }
}

void ValueLabel::UpdateValue(const std::optional<std::string>& value) {
    if (ValueText != nullptr) {
        ValueText->Text = value.value_or("");
    }
}
