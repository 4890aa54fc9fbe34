/*
 * Works out how tall the canvas should be for a given output and applies it. The root object's
 * RectTransform holds the current height: Fit writes it and CurrentHeight reads it back.
 */
#include "engine/widgets/Canvas.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

float Canvas::HeightToFill(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        return Height;
    }
    // A 1080 x 2340 output gives 2340, while a 1920 x 1080 one gives 607.5 and is raised to 1920.
    const float shaped = Width * static_cast<float>(outputHeight) / static_cast<float>(outputWidth);
    return std::clamp(shaped, Height, TallestHeight);
}

float Canvas::CurrentHeight(const World& world) {
    const GameObject* canvas = world.Find(ObjectName);
    const auto* rect = canvas != nullptr ? canvas->GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->Local.Height : Height;
}

void Canvas::Fit(World& world, float height) {
    GameObject* canvas = world.Find(ObjectName);
    if (canvas == nullptr) {
        return;
    }
    auto* rect = canvas->GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &canvas->AddComponent<RectTransform>(Rect{0.0f, 0.0f, Width, Height});
    }
    // Measured before Local is overwritten, because the camera moves by the difference: going from
    // 1920 to 2340 shifts CenterY by 210, and fitting the same height again shifts nothing.
    const float change = height - rect->Local.Height;
    if (change == 0.0f) {
        return;
    }
    rect->Local = Rect{0.0f, 0.0f, Width, height};
    if (Camera* camera = Camera::Main(world)) {
        camera->CenterY += change * 0.5f;
    }
}
