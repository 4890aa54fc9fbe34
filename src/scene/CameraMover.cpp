/*
 * Turns swipes and arrow keys into moves of a destination marker and lets the rig ease after it
 * every frame. Input changes only the marker and resets transfer to 0; Update alone moves the rig
 * and keeps it within the bounds. A newly founded town uses the same path, with the marker set to
 * the rig's starting position.
 */
#include "scene/CameraMover.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/SceneTransform.h"
#include "ui/framework/UIObject.h"
#include "ui/framework/UITownsController.h"

#include <algorithm>

void CameraMover::Awake() {
    Subscribe();
    // Update moves the rig, so its starting position has to be saved here.
    _home = gameObject().transform().Position;
    if (CameraTransform != nullptr && DestinationPoint != nullptr) {
        DestinationPoint->transform().Position = ScenePosition(*CameraTransform);
    }
    if (UITownsController::Instance != nullptr) {
        _newTownToken =
            UITownsController::Instance->OnNewTownFounded.Subscribe([this](double) { GlideHome(); });
        // Remembers that the subscription was made, so that OnDestroy does not use a token it
        // never received.
        _hearsNewTowns = true;
    }
}

void CameraMover::GlideHome() {
    if (DestinationPoint != nullptr) {
        DestinationPoint->transform().Position = _home;
        transfer = 0.0f;
    }
}

// Awake and every Update call this, so an Input that appears later is still picked up; once one is
// found the call returns at once.
void CameraMover::Subscribe() {
    if (_input != nullptr) {
        return;
    }
    _input = Input::Find(world());
    if (_input != nullptr) {
        _swipeToken = _input->OnSwipe.Subscribe([this](const Swipe& swipe) { OnSwipe(swipe); });
    }
}

void CameraMover::OnDestroy() {
    if (_input != nullptr) {
        _input->OnSwipe.Unsubscribe(_swipeToken);
        _input = nullptr;
    }
    if (_hearsNewTowns && UITownsController::Instance != nullptr) {
        UITownsController::Instance->OnNewTownFounded.Unsubscribe(_newTownToken);
    }
    _hearsNewTowns = false;
}

bool CameraMover::InputIgnored() const {
    return UIObject::PanelOpen() || InputLocked;
}

void CameraMover::OnSwipe(const Swipe& swipe) {
    if (InputIgnored() || DestinationPoint == nullptr) {
        return;
    }
    Vector3& destination = DestinationPoint->transform().Position;
    // Steps are fractions of the canvas: a swipe of 270 on a canvas 1080 high moves the marker by
    // 0.25.
    const float vertical = swipe.Length / Canvas::Height;
    const float horizontal = swipe.Length / Canvas::Width;
    switch (swipe.Direction) {
    case SwipeDirection::Up:
        // The bound is tested before the step, so the marker may end up to one step outside it:
        // from 0.1 a step of 0.25 leads to -0.15. The clamp in Update keeps the rig itself inside.
        if (destination.Z > minYPosition) {
            destination.Z -= vertical;
            transfer = 0.0f;
        }
        break;
    case SwipeDirection::Down:
        if (destination.Z < maxYPosition) {
            destination.Z += vertical;
            transfer = 0.0f;
        }
        break;
    case SwipeDirection::Left:
        if (destination.X < maxXPosition) {
            destination.X += horizontal;
            transfer = 0.0f;
        }
        break;
    case SwipeDirection::Right:
        if (destination.X > minXPosition) {
            destination.X -= horizontal;
            transfer = 0.0f;
        }
        break;
    }
}

// The caller must have checked that DestinationPoint is set.
void CameraMover::HandleKeys(const Input& input) {
    Vector3& destination = DestinationPoint->transform().Position;
    const float vertical = CameraSpeed / Canvas::Height;
    const float horizontal = CameraSpeed / Canvas::Width;
    // Keys look the way they point, the opposite sense to a swipe.
    if (input.GetKeyDown(Key::Up) && destination.Z < maxYPosition) {
        destination.Z += vertical;
        transfer = 0.0f;
    }
    if (input.GetKeyDown(Key::Down) && destination.Z > minYPosition) {
        destination.Z -= vertical;
        transfer = 0.0f;
    }
    if (input.GetKeyDown(Key::Left) && destination.X > minXPosition) {
        destination.X -= horizontal;
        transfer = 0.0f;
    }
    if (input.GetKeyDown(Key::Right) && destination.X < maxXPosition) {
        destination.X += horizontal;
        transfer = 0.0f;
    }
}

void CameraMover::Update(float deltaTime) {
    Subscribe();
    if (DestinationPoint == nullptr) {
        return;
    }
    if (_input != nullptr && !InputIgnored()) {
        HandleKeys(*_input);
    }
    if (transfer < 1.0f) {
        // Two units a second bring transfer from 0 to 1 in half a second.
        transfer += 2.0f * deltaTime;
    }
    Vector3& rig = gameObject().transform().Position;
    const Vector3& destination = DestinationPoint->transform().Position;
    const float fraction = std::clamp(transfer, 0.0f, 1.0f);
    // The fraction applies to the gap that remains now, not to the whole distance from the start.
    // At 60 frames a second the first frame after a move covers about 3% of the gap, and later
    // frames take growing shares until the fraction is 1 and the rig sits on the marker. The
    // height is left as it is.
    rig.X += (destination.X - rig.X) * fraction;
    rig.Z += (destination.Z - rig.Z) * fraction;
    rig.Z = std::clamp(rig.Z, minYPosition, maxYPosition);
    rig.X = std::clamp(rig.X, minXPosition, maxXPosition);
}
