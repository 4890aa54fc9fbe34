#pragma once

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/GameFixture.h"
#include "ui/framework/UIObject.h"

#include <string>

// The game with its interface, started as the window starts it, on a fake clock.
class InterfaceFixture : public GameFixture {
protected:
    GameSession& StartInterface(GameOptions options = {}) {
        options.WithInterface = true;
        return StartGame(options);
    }
    World& world() { return session->world(); }
    GameObject& Object(const std::string& name) {
        GameObject* object = world().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    bool Shown(const std::string& name) {
        GameObject* object = world().Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    template <class T> T& Widget(const std::string& name) { return *Object(name).GetComponent<T>(); }
    // Past the loading screen and the loading wait.
    void SkipLoading() { RunFrames(26, 0.2f); }
};
