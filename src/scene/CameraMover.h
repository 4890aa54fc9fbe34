#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Transform.h"

class GameObject;
class Input;
struct Swipe;

// Moves the camera rig around the town. Swipes and arrow keys step a destination marker inside a
// rectangle of the ground plane; the rig glides after it, reaching it in half a second. Input is
// ignored while an interface panel is open (the glide still finishes). A new town glides it back
// to where it started, over the starter plots. Lives on the rig.
class CameraMover : public Component {
public:
    // The camera; its position is the first destination.
    GameObject* CameraTransform = nullptr;
    // The marker that input moves and the rig follows.
    GameObject* DestinationPoint = nullptr;
    // The swipe length, in canvas units, that one arrow-key press stands for.
    float CameraSpeed = 270.0f;
    // Bounds of the world z (the screen's vertical) and x.
    float maxYPosition = 1.0f;
    float minYPosition = 0.0f;
    float minXPosition = 0.0f;
    float maxXPosition = 1.0f;
    // Progress of the glide towards the destination, 0 to 1; every move resets it.
    float transfer = 0.0f;
    // Set by the touch-camera proxy while the input lies on a locked area (a panel is open).
    bool InputLocked = false;

    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

    // A swipe reported by the detector: the scene follows the finger.
    void OnSwipe(const Swipe& swipe);
    // Glides to where the rig stood when it woke.
    void GlideHome();

private:
    bool InputIgnored() const;
    void HandleKeys(const Input& input);
    void Subscribe();

    Input* _input = nullptr;
    Event<const Swipe&>::Token _swipeToken = 0;
    Event<double>::Token _newTownToken = 0;
    bool _hearsNewTowns = false;
    Vector3 _home;
};
