#pragma once

#include "engine/Component.h"

#include <algorithm>
#include <vector>

class World;

// The enabled components of one kind, in the order they were enabled, for the few kinds that the
// renderer, the audio backend and the scene hit test must visit wherever they sit in the tree
// (scene sprites, scene labels, tappables, particles, audio sources), or find every frame (the
// camera). Members join in OnEnable
// and leave in OnDisable and OnDestroy.
template <class T> class ComponentRegistry {
public:
    static void Add(T* component) {
        auto& all = Members();
        if (std::find(all.begin(), all.end(), component) == all.end()) {
            all.push_back(component);
        }
    }
    static void Remove(T* component) { std::erase(Members(), component); }
    static bool Contains(const T* component) {
        const auto& all = Members();
        return std::find(all.begin(), all.end(), component) != all.end();
    }
    // The first member living in that world, or nullptr.
    static T* FirstInWorld(const World& world) {
        for (T* component : Members()) {
            if (&component->world() == &world) {
                return component;
            }
        }
        return nullptr;
    }
    // The members living in that world.
    static std::vector<T*> InWorld(const World& world) {
        std::vector<T*> result;
        for (T* component : Members()) {
            if (&component->world() == &world) {
                result.push_back(component);
            }
        }
        return result;
    }

private:
    static std::vector<T*>& Members() {
        static std::vector<T*> members;
        return members;
    }
};

// A component that keeps itself in the registry of its kind while enabled.
template <class T> class RegisteredComponent : public Component {
public:
    void OnEnable() override { ComponentRegistry<T>::Add(static_cast<T*>(this)); }
    void OnDisable() override { ComponentRegistry<T>::Remove(static_cast<T*>(this)); }
    void OnDestroy() override { ComponentRegistry<T>::Remove(static_cast<T*>(this)); }
};
