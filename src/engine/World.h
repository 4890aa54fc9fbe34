#pragma once

#include "engine/GameObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The running game world: every game object of every loaded scene, the frame loop that drives
// their components, the waits on the frame clock, scene loading and focus changes. Changes to the
// tree made while it is being walked (objects created or destroyed during an Update) take effect
// safely: new components start on the next frame, destroyed objects go at the end of the frame.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object, at the root or under `parent`.
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame (at once outside a frame).
    void Destroy(GameObject& object);
    // The first live object with that name, in creation order, or nullptr.
    GameObject* Find(std::string_view name) const;
    // The names of the live objects at the root, in creation order.
    std::vector<std::string> RootObjectNames() const;
    // The first component of type T on an active object, in creation order, or nullptr.
    template <class T> T* FindObjectOfType() const {
        for (const auto& object : _objects) {
            if (!object->_destroyed && object->ActiveInHierarchy()) {
                if (auto* component = object->GetComponent<T>()) {
                    return component;
                }
            }
        }
        return nullptr;
    }

    // Scenes are registered by name with the function that builds their objects.
    void RegisterScene(std::string name, SceneBuilder builder);
    // Requests an additive load; the scene is built after the current call returns (at the next
    // FlushSceneLoads, which LoadScene and every frame run). Unknown names are logged and ignored.
    void LoadSceneAdditive(std::string name);
    // Loads a scene now, then every scene it requested, in request order.
    void LoadScene(std::string name);
    void FlushSceneLoads();
    const std::vector<std::string>& LoadedScenes() const { return _loadedScenes; }

    // One frame of `deltaTime` seconds: pending scene loads, Start of new components, Update of
    // every active component, due waits, deferred destruction.
    void Step(float deltaTime);
    // Tells every active component that the application gained or lost focus.
    void SetApplicationFocus(bool hasFocus);

    // Seconds of frame time since the world began, and the number of frames run.
    double Time() const { return _time; }
    std::uint64_t FrameCount() const { return _frameCount; }

    // Runs `action` once `seconds` of frame time have passed, unless the owner's object is
    // deactivated or destroyed before.
    void Schedule(Component& owner, float seconds, std::function<void()> action);
    void CancelWaits(const Component& owner);

private:
    friend class GameObject;
    struct Wait {
        double due = 0.0;
        std::uint64_t order = 0;
        Component* owner = nullptr;
        std::function<void()> action;
    };

    // The enabled components of active objects, rebuilt only after the tree changed.
    const std::vector<Component*>& ActiveComponents();
    void MarkTreeChanged() { _treeChanged = true; }
    void CancelWaitsOfObject(const GameObject& object);
    void RunDueWaits();
    void DestroyNow(GameObject& object);
    void CollectDestroyed();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::map<std::string, SceneBuilder, std::less<>> _sceneBuilders;
    std::vector<std::string> _pendingScenes;
    std::vector<std::string> _loadedScenes;
    std::vector<Wait> _waits;
    std::uint64_t _waitOrder = 0;
    double _time = 0.0;
    std::uint64_t _frameCount = 0;
    bool _inFrame = false;
    bool _hasDestroyed = false;
    bool _treeChanged = true;
    std::vector<Component*> _activeComponents;
    std::vector<Component*> _frameComponents;
};
