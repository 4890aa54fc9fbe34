#pragma once

#include <functional>

class GameObject;
class World;

// A behaviour attached to a game object. Managers, facades, panels and scene objects derive
// from it. The world calls the lifecycle hooks: Awake once when the component is added to an
// active object (or when its object first becomes active), OnEnable/OnDisable as the object's
// activity changes, Start before its first Update, Update once per frame with the frame's length
// in seconds, OnApplicationFocus when the application gains or loses focus, OnDestroy last.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *_gameObject; }
    World& world() const;

    // Runs the action after that many seconds of frame time, unless this component's object is
    // deactivated or destroyed first.
    void Invoke(float seconds, std::function<void()> action);
    // Drops every pending Invoke of this component.
    void CancelInvokes();

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _started = false;
    bool _enabled = false;
};
