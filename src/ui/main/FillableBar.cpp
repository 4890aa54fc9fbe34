/*
 * Passes a fill fraction to the image unclamped; without an image it does nothing.
 */
#include "ui/main/FillableBar.h"

#include "engine/widgets/Image.h"

void FillableBar::SetFillAmount(float fillAmount) {
    if (FillImage != nullptr) {
        FillImage->SetFill(fillAmount);
    }
}
