#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

// A named node of the scene tree with components. Created, owned and destroyed by the World;
// the parent and children are links within the world's objects.
class GameObject {
public:
    GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    World& world() const { return _world; }
    Transform& transform() { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    // Activating wakes and enables the components; deactivating disables them and cancels their waits.
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    void SetParent(GameObject* parent);
    // The direct or indirect child with that name, depth first, or nullptr.
    GameObject* FindChild(const std::string& name) const;

    // Creates a component of type T on this object; it wakes at once when the object is active.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // The first component that is a T (exact type or derived), or nullptr. Cached per type.
    template <class T> T* GetComponent() const {
        const std::type_index type(typeid(T));
        if (auto found = _lookup.find(type); found != _lookup.end()) {
            return static_cast<T*>(found->second);
        }
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                _lookup.emplace(type, match);
                return match;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity(bool wasActive);

    World& _world;
    std::string _name;
    Transform _transform;
    bool _activeSelf = true;
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::unordered_map<std::type_index, Component*> _lookup;
};
