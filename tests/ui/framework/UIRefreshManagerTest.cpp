/*
 * Exercises the refresh broadcast on a bare World, without the rest of the game. The manager adds
 * up frame times and, once tickTime is reached, refreshes the shown UIObjects and the scene
 * handlers passed on by GameSceneManager. The last test covers the register that keeps track of
 * the open panel.
 */
#include "ui/framework/UIRefreshManager.h"
#include "engine/World.h"
#include "scene/GameSceneManager.h"
#include "ui/framework/UIObject.h"

#include <gtest/gtest.h>

namespace {

class CountingObject : public UIObject {
public:
    void RefreshObject() override { ++Refreshes; }
    int Refreshes = 0;
};

class UIRefreshManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager keeps shared state that outlives a test's world, so it is cleared before the
        // new component is created.
        UIRefreshManager::ResetShared();
        refresh = &world.CreateGameObject("UIRefreshManager").AddComponent<UIRefreshManager>();
        refresh->tickTime = 0.5f;
    }
    void Run(int frames, float seconds = 0.2f) {
        for (int i = 0; i < frames; ++i) {
            world.Step(seconds);
        }
    }
    World world;
    UIRefreshManager* refresh = nullptr;
};

// Two frames give 0.4 s, under the 0.5 s tick; the third gives 0.6 s and broadcasts. The timer
// then restarts from zero, so the next broadcast again takes three frames.
TEST_F(UIRefreshManagerTest, BroadcastsEveryThirdFrameOfAFifthOfASecondToShownObjectsOnly) {
    auto& counted = world.CreateGameObject("Panel").AddComponent<CountingObject>();
    Run(2);
    EXPECT_EQ(counted.Refreshes, 0);
    Run(1);
    EXPECT_EQ(counted.Refreshes, 1) << "after 0.6 s, not 0.5 s";
    EXPECT_EQ(refresh->currentTimer, 0.0f) << "the excess is dropped";
    Run(3);
    EXPECT_EQ(counted.Refreshes, 2);
    // Hidden between two broadcasts: left out; shown again: back in.
    counted.gameObject().SetActive(false);
    Run(3);
    EXPECT_EQ(counted.Refreshes, 2);
    counted.gameObject().SetActive(true);
    Run(3);
    EXPECT_EQ(counted.Refreshes, 3);
    // One long frame is still one broadcast.
    Run(1, 5.0f);
    // Five seconds hold ten ticks of 0.5 s, yet the missed ones are not made up.
    EXPECT_EQ(counted.Refreshes, 4);
}

TEST_F(UIRefreshManagerTest, TheBridgeHandsOnSceneObjectsThatJoinedBeforeItWokeOnly) {
    int early = 0;
    int late = 0;
    GameSceneManager::Refresh.Subscribe([&early] { ++early; });
    world.CreateGameObject("GameSceneManager").AddComponent<GameSceneManager>();
    GameSceneManager::Refresh.Subscribe([&late] { ++late; });
    EXPECT_NE(GameSceneManager::Instance, nullptr);
    // Six frames make two broadcasts. The late handler sits in the same event but was not there
    // when the bridge woke, so it gets neither.
    Run(6);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 0);
    // Without an interface root the bridge forwards nothing, and does not fail.
    GameSceneManager::Instance->OpenGeneratorPanel(1);
    GameSceneManager::Instance->ShowCollectAnimation(true, 5);
}

TEST_F(UIRefreshManagerTest, OnePanelAtATime) {
    auto& first = world.CreateGameObject("First").AddComponent<CountingObject>();
    auto& second = world.CreateGameObject("Second").AddComponent<CountingObject>();
    EXPECT_TRUE(first.CanOpen());
    first.SetPanel();
    EXPECT_TRUE(UIObject::PanelOpen());
    EXPECT_FALSE(second.CanOpen());
    // ClearPanel does not ask who registered: the second object empties the entry the first one
    // made.
    second.ClearPanel();
    EXPECT_FALSE(UIObject::PanelOpen());
    // A registered panel that goes away leaves no dangling register.
    first.SetPanel();
    // The register must be empty straight after Destroy, with no frame run in between; first may
    // not be used from here on.
    world.Destroy(first.gameObject());
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
}

} // namespace
