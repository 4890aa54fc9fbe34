/*
 * Owns the game objects and drives them frame by frame. Step delivers reports, builds requested
 * scenes, walks a snapshot of the enabled components, advances the clock, runs due waits and
 * finally frees what was destroyed. While _inFrame is set, Destroy only marks an object, because
 * the snapshot still holds raw pointers to its components; CollectDestroyed releases it after the
 * last use. Creating or destroying an object sets _treeChanged, which makes ActiveComponents
 * rebuild its cached list on the next call.
 */
#include "engine/World.h"

#include "engine/Services.h"

#include <algorithm>

// The objects are freed only after this body ends, so each OnDestroy runs while the others still
// exist. OnDisable is not called here.
World::~World() {
    for (auto& object : _objects) {
        for (auto& component : object->_components) {
            if (component->_awoken) {
                component->OnDestroy();
            }
        }
    }
}

GameObject& World::CreateGameObject(std::string name, GameObject* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    MarkTreeChanged();
    if (parent != nullptr) {
        object.SetParent(parent);
    }
    return object;
}

void World::Destroy(GameObject& object) {
    if (object._destroyed) {
        return;
    }
    // Copied because each child's Destroy erases that child from this object's list.
    const auto children = object._children;
    for (GameObject* child : children) {
        Destroy(*child);
    }
    // Waits hold raw pointers to their owner, so they must go before the components are freed.
    CancelWaitsOfObject(object);
    for (auto& component : object._components) {
        if (component->_enabled) {
            component->_enabled = false;
            component->OnDisable();
        }
        // A component that was never awoken gets no OnDestroy; an enabled one has had its
        // OnDisable first.
        if (component->_awoken) {
            component->OnDestroy();
        }
    }
    // Until it is collected the object stays in _objects, and this flag makes Find,
    // RootObjectNames and ActiveComponents pass over it.
    object._destroyed = true;
    if (object._parent != nullptr) {
        std::erase(object._parent->_children, &object);
        object._parent = nullptr;
    }
    _hasDestroyed = true;
    MarkTreeChanged();
    if (!_inFrame) {
        CollectDestroyed();
    }
}

void World::CollectDestroyed() {
    if (!_hasDestroyed) {
        return;
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& object) { return object->_destroyed; });
    _hasDestroyed = false;
}

std::vector<std::string> World::RootObjectNames() const {
    std::vector<std::string> names;
    for (const auto& object : _objects) {
        if (!object->_destroyed && object->Parent() == nullptr) {
            names.push_back(object->Name());
        }
    }
    return names;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : _objects) {
        if (!object->_destroyed && object->_name == name) {
            return object.get();
        }
    }
    return nullptr;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    _sceneBuilders.insert_or_assign(std::move(name), std::move(builder));
}

void World::LoadSceneAdditive(std::string name) {
    _pendingScenes.push_back(std::move(name));
}

void World::LoadScene(std::string name) {
    // The name joins the end of the queue, so additive requests already waiting are built before
    // it.
    LoadSceneAdditive(std::move(name));
    FlushSceneLoads();
}

void World::FlushSceneLoads() {
    while (!_pendingScenes.empty()) {
        // Copied and removed before the builder runs, since a builder may request further scenes.
        // Those are appended to the queue and built by this same loop.
        const std::string name = _pendingScenes.front();
        _pendingScenes.erase(_pendingScenes.begin());
        const auto builder = _sceneBuilders.find(name);
        if (builder == _sceneBuilders.end()) {
            Services::Logger().Error("no scene named \"" + name + "\" is registered");
            continue;
        }
        _loadedScenes.push_back(name);
        builder->second(*this);
    }
}

const std::vector<Component*>& World::ActiveComponents() {
    if (!_treeChanged) {
        return _activeComponents;
    }
    _treeChanged = false;
    auto& components = _activeComponents;
    components.clear();
    for (const auto& object : _objects) {
        if (object->_destroyed || !object->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& component : object->_components) {
            if (component->_enabled) {
                components.push_back(component.get());
            }
        }
    }
    return components;
}

void World::Step(float deltaTime) {
    // Platform reports arrive between frames, never inside the call that asked.
    Services::Reports().Deliver();
    FlushSceneLoads();
    _inFrame = true;
    // A copy: components added or removed during this frame change the cached list.
    _frameComponents = ActiveComponents();
    const auto& components = _frameComponents;
    for (Component* component : components) {
        // Every new component is started before the first Update of the frame. Destroy clears
        // _enabled, so this test also skips a component that an earlier Start destroyed.
        if (!component->_started && component->_enabled) {
            component->_started = true;
            component->Start();
        }
    }
    for (Component* component : components) {
        // A component disabled or destroyed earlier in this frame is skipped.
        if (component->_enabled && !component->_gameObject->_destroyed) {
            component->Update(deltaTime);
        }
    }
    // Time moves on after the updates and before the waits. With _time at 2.0 and a frame of 0.25,
    // an Update that schedules 0.25 seconds gets a due time of 2.25, which is reached at the end
    // of this same frame.
    _time += deltaTime;
    ++_frameCount;
    RunDueWaits();
    _inFrame = false;
    CollectDestroyed();
}

void World::SetApplicationFocus(bool hasFocus) {
    const std::vector<Component*> components = ActiveComponents();
    for (Component* component : components) {
        if (component->_enabled && !component->_gameObject->_destroyed) {
            component->OnApplicationFocus(hasFocus);
        }
    }
}

void World::Schedule(Component& owner, float seconds, std::function<void()> action) {
    _waits.push_back(Wait{_time + seconds, ++_waitOrder, &owner, std::move(action)});
}

void World::CancelWaits(const Component& owner) {
    std::erase_if(_waits, [&owner](const Wait& wait) { return wait.owner == &owner; });
}

void World::CancelWaitsOfObject(const GameObject& object) {
    std::erase_if(_waits, [&object](const Wait& wait) { return wait.owner->_gameObject == &object; });
}

void World::RunDueWaits() {
    for (;;) {
        auto next = _waits.end();
        for (auto wait = _waits.begin(); wait != _waits.end(); ++wait) {
            if (wait->due <= _time && (next == _waits.end() || wait->due < next->due ||
                                       (wait->due == next->due && wait->order < next->order))) {
                next = wait;
            }
        }
        if (next == _waits.end()) {
            return;
        }
        // Moved out and erased before the call, so the action can change _waits without destroying
        // the function that is running.
        auto action = std::move(next->action);
        _waits.erase(next);
        action();
    }
}
