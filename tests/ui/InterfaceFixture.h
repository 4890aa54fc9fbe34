#pragma once

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/GameFixture.h"
#include "ui/framework/UIObject.h"
#include "ui/rewards/UIConsentPanel.h"

#include <string>

// The game with its interface, started as the window starts it, on a fake clock. A new game
// asks for consent first; unless a test wants that panel, the player closes it at once.
class InterfaceFixture : public GameFixture {
protected:
    GameSession& StartInterface(GameOptions options = {}, bool closeConsent = true) {
        options.WithInterface = true;
        GameSession& started = StartGame(options);
        if (closeConsent) {
            CloseConsentPanel();
        }
        return started;
    }
    void CloseConsentPanel() {
        if (auto* consent = world().FindObjectOfType<UIConsentPanel>()) {
            consent->ClosePanel();
        }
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
