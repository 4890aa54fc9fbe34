/*
 * Moves the vertical scale towards one limit and turns once a frame finds it reached; as the test
 * precedes the step, a step can pass the limit by up to ScaleSpeed * deltaTime.
 */
#include "scene/ObjectScaller.h"

#include "engine/GameObject.h"

void ObjectScaller::Update(float deltaTime) {
    float& scale = gameObject().transform().Scale.Y;
    if (growing) {
        if (scale >= MaxScale) {
            growing = false;
        } else {
            scale += ScaleSpeed * deltaTime;
        }
    } else if (scale <= MinScale) {
        growing = true;
    } else {
        scale -= ScaleSpeed * deltaTime;
    }
}
