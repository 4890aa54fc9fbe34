#pragma once

#include "engine/Component.h"

class Image;

// A progress bar drawn by one image filled to a fraction (the level panel's tier progress).
class FillableBar : public Component {
public:
    Image* FillImage = nullptr;

    // Draws FillImage filled to `fillAmount` (0..1).
    void SetFillAmount(float fillAmount);
};
