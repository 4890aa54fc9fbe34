#pragma once

#include "core/GameData.h"
#include "core/StoriesDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "meta/StoryData.h"
#include "support/GameFixture.h"
#include "ui/framework/UIObject.h"
#include "ui/rewards/UIConsentPanel.h"

#include <string>

// The game with its interface, started as the window starts it, on a fake clock. A new game
// asks for consent first and then tells its opening story; unless a test wants those panels, the
// player closes the consent question at once and the stories count as told.
class InterfaceFixture : public GameFixture {
protected:
    GameSession& StartInterface(GameOptions options = {}, bool closeConsent = true,
                                bool tellStories = false) {
        options.WithInterface = true;
        GameSession& started = StartGame(options);
        if (closeConsent) {
            CloseConsentPanel();
        }
        if (!tellStories) {
            MarkStoriesTold(started.world());
        }
        return started;
    }
    // Every story finished, so no dialog pops up (and no reward is paid).
    static void MarkStoriesTold(World& world) {
        for (StoryData& story : world.Find("Startup")->GetComponent<StoriesDataProvider>()->StoriesData) {
            story.Finished = true;
        }
    }
    // Today's gift taken, so the daily calendar (which pops up from level 3) stays shut.
    void TakeTodaysGift() {
        Data().GameData.DailyRewardIndex = 1;
        Data().GameData.LastDailyRewardCollectedTimestamp = Services::Clock().Now();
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
