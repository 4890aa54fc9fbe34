/*
 * Keeps the links of the scene tree and wakes, enables and disables components as activity
 * changes. SetActive and SetParent note the activity before their change and hand it to
 * RefreshActivity, which compares it with the new state and carries the change down the tree.
 * Attach does the same waking for a single new component.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

#include <algorithm>

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf || object->_destroyed) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Must be read before the flag changes, or RefreshActivity would see no difference.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActivity(wasActive);
}

void GameObject::RefreshActivity(bool wasActive) {
    const bool isActive = ActiveInHierarchy();
    if (wasActive == isActive) {
        return;
    }
    _world.MarkTreeChanged();
    if (isActive) {
        // Goes by index and reads the size anew, since Awake or OnEnable may add components and
        // move the vector's storage.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component* component = _components[i].get();
            if (!component->_awoken) {
                component->_awoken = true;
                component->Awake();
            }
            // Awake may have deactivated the object, so its activity is asked for again.
            if (!component->_enabled && ActiveInHierarchy()) {
                component->_enabled = true;
                component->OnEnable();
            }
        }
    } else {
        _world.CancelWaitsOfObject(*this);
        for (auto& component : _components) {
            if (component->_enabled) {
                component->_enabled = false;
                component->OnDisable();
            }
        }
    }
    // Children follow their parent's activity.
    const auto children = _children;
    // The loop runs over a copy because callbacks may change the children. A child active in
    // itself shared this object's earlier activity, so wasActive holds for it as well.
    for (GameObject* child : children) {
        if (child->_activeSelf) {
            child->RefreshActivity(wasActive);
        }
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (_parent == parent) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    RefreshActivity(wasActive);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    // A match deep under the first child is found before a direct second child of the same name.
    for (GameObject* child : _children) {
        if (child->_name == name) {
            return child;
        }
        if (GameObject* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component* added = component.get();
    _components.push_back(std::move(component));
    _world.MarkTreeChanged();
    if (ActiveInHierarchy()) {
        added->_awoken = true;
        added->Awake();
        if (!added->_enabled && ActiveInHierarchy()) {
            added->_enabled = true;
            added->OnEnable();
        }
    }
}
