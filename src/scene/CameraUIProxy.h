#pragma once

#include "ui/framework/UIObject.h"

class CameraMover;

// Keeps the touch camera still while an interface panel is open: every frame it marks the
// camera's input as lying on a locked area exactly while a panel is registered.
class CameraUIProxy : public UIObject {
public:
    CameraMover* TouchCamera = nullptr;

    void Update(float deltaTime) override;
    void RefreshObject() override {}
};
