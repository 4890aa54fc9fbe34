/*
 * Copies the panel state into the camera's input lock every frame.
 */
#include "scene/CameraUIProxy.h"

#include "scene/CameraMover.h"

void CameraUIProxy::Update(float deltaTime) {
    (void)deltaTime;
    if (TouchCamera != nullptr) {
        TouchCamera->InputLocked = PanelOpen();
    }
}
