/*
 * Feeds made-up finger drags and key presses to a camera rig and a paged strip, and checks where
 * each ends up. CameraMover turns the input into moves of a destination object, and the rig glides
 * after it as the world is stepped. So tests can read the destination right after a drag, but must
 * run frames before they read the rig. The strip tests reuse the same set-up and add a
 * SwipeCameraMover that moves by whole pages.
 */
#include "scene/CameraMover.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/AudioSource.h"
#include "scene/CameraUIProxy.h"
#include "scene/SwipeCameraMover.h"
#include "ui/framework/UIObject.h"
#include "ui/framework/UIRefreshManager.h"

#include <gtest/gtest.h>

namespace {

class StubPanel : public UIObject {
public:
    void RefreshObject() override {}
};

// A rig in an empty world, with the input object the platform layer feeds.
class CameraMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        UIRefreshManager::ResetShared();
        input = &world.CreateGameObject(Input::ObjectName).AddComponent<Input>();
        destination = &world.CreateGameObject("Destination");
        GameObject& rigObject = world.CreateGameObject("Rig");
        // The rig stays inactive until the mover has its references, bounds and speed, so that it
        // starts with all of them set. The Z of 1 is what the destination must take over.
        rigObject.SetActive(false);
        rigObject.transform().Position = Vector3{0.0f, 0.0f, 1.0f};
        mover = &rigObject.AddComponent<CameraMover>();
        mover->CameraTransform = &rigObject;
        mover->DestinationPoint = destination;
        mover->minXPosition = -1.0f;
        mover->maxXPosition = 1.0f;
        mover->minYPosition = 0.0f;
        mover->maxYPosition = 2.0f;
        mover->CameraSpeed = 192.0f;
        rigObject.SetActive(true);
        rig = &rigObject;
    }
    void TearDown() override {
        UIRefreshManager::ResetShared();
        Services::Reset();
    }

    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) {
            world.Step(seconds);
        }
    }
    // The step of zero seconds lets the mover see the key without any glide time passing. The key
    // goes up only after it, or no frame would have the key down.
    void Press(Key key) {
        input->KeyDown(key);
        world.Step(0.0f);
        input->KeyUp(key);
    }
    const Vector3& Destination() const { return destination->transform().Position; }
    const Vector3& RigPosition() const { return rig->transform().Position; }

    World world;
    Input* input = nullptr;
    GameObject* destination = nullptr;
    GameObject* rig = nullptr;
    CameraMover* mover = nullptr;
};

TEST_F(CameraMoverTest, StartsAtTheCameraAndSwipesMoveTheDestinationByTheirShareOfTheScreen) {
    EXPECT_FLOAT_EQ(Destination().Z, 1.0f);
    struct Case {
        float fromX, fromY, toX, toY;
        float dx, dz;
    };
    // The scene follows the finger: a swipe up looks towards -z, a swipe left towards +x.
    const Case cases[] = {
        {540, 1400, 540, 440, 0.0f, -0.5f},
        {540, 440, 540, 1400, 0.0f, 0.5f},
        {810, 900, 270, 900, 0.5f, 0.0f},
        {270, 900, 810, 900, -0.5f, 0.0f},
    };
    // The cases share one destination and come in pairs that undo each other: Z goes from 1 to 0.5
    // and back, then X from 0 to 0.5 and back, so no bound is met. On a screen of 1080 by 1920,
    // both 960 pixels along and 540 across make a share of 0.5.
    for (const Case& c : cases) {
        const Vector3 before = Destination();
        input->Drag(c.fromX, c.fromY, c.toX, c.toY);
        EXPECT_NEAR(Destination().X - before.X, c.dx, 1e-5f);
        EXPECT_NEAR(Destination().Z - before.Z, c.dz, 1e-5f);
        EXPECT_FLOAT_EQ(mover->transfer, 0.0f);
    }
}

TEST_F(CameraMoverTest, RigGlidesToTheDestinationInHalfASecond) {
    input->Drag(540, 440, 540, 1400);
    Frames(2, 0.1f);
    EXPECT_GT(RigPosition().Z, 1.0f);
    EXPECT_LT(RigPosition().Z, 1.5f);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(RigPosition().Z, 1.5f);
}

TEST_F(CameraMoverTest, ArrowKeysLookTheWayTheyPointOncePerPress) {
    Press(Key::Up);
    // The speed counts as pixels here: 192 of 1920 gives 0.1 in Z, and 192 of 1080 gives about
    // 0.178 in X.
    EXPECT_NEAR(Destination().Z, 1.1f, 1e-5f);
    world.Step(0.1f); // held, not pressed again
    EXPECT_NEAR(Destination().Z, 1.1f, 1e-5f);
    Press(Key::Right);
    EXPECT_NEAR(Destination().X, 192.0f / 1080.0f, 1e-5f);
    Press(Key::Down);
    Press(Key::Left);
    EXPECT_NEAR(Destination().Z, 1.0f, 1e-5f);
    EXPECT_NEAR(Destination().X, 0.0f, 1e-5f);
}

TEST_F(CameraMoverTest, WithAPanelOpenInputIsIgnoredButTheGlideFinishes) {
    auto& proxy = rig->AddComponent<CameraUIProxy>();
    proxy.TouchCamera = mover;
    input->Drag(540, 440, 540, 1400);
    StubPanel* panel = &world.CreateGameObject("Panel").AddComponent<StubPanel>();
    UIObject::ActivePanel = panel;
    // If this drag got through, it would add another 0.5 and take Z to 2.0, so a Z of 1.5 shows
    // that it was dropped.
    input->Drag(540, 440, 540, 1400);
    Press(Key::Up);
    Press(Key::Left);
    EXPECT_FLOAT_EQ(Destination().Z, 1.5f);
    EXPECT_FLOAT_EQ(Destination().X, 0.0f);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(RigPosition().Z, 1.5f);
    EXPECT_TRUE(mover->InputLocked);
    // ActivePanel is static and would outlast this test if it were not cleared. The lock follows
    // it on a frame, hence the step before the last check.
    UIObject::ActivePanel = nullptr;
    world.Step(0.1f);
    EXPECT_FALSE(mover->InputLocked);
}

TEST_F(CameraMoverTest, DestinationMayStepPastABoundOnceButTheRigStopsAtIt) {
    destination->transform().Position.Z = 1.95f;
    Press(Key::Up);
    EXPECT_NEAR(Destination().Z, 2.05f, 1e-5f);
    // The first press was accepted because 1.95 was still within the bound of 2.0. From 2.05,
    // neither a press nor a drag may go further out.
    Press(Key::Up);
    input->Drag(540, 440, 540, 1400);
    EXPECT_NEAR(Destination().Z, 2.05f, 1e-5f);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(RigPosition().Z, 2.0f);
}

class SwipeCameraMoverTest : public CameraMoverTest {
protected:
    void SetUp() override {
        CameraMoverTest::SetUp();
        GameObject& strip = world.CreateGameObject("Strip");
        pager = &strip.AddComponent<SwipeCameraMover>();
        for (int i = 0; i < SwipeCameraMover::PageCount; ++i) {
            pager->Positions[static_cast<std::size_t>(i)] = -100.0f * static_cast<float>(i);
        }
        sound = &strip.AddComponent<AudioSource>("audio/swipe");
        pager->SwipeSound = sound;
    }
    // A drag held over a frame, so the mover sees the finger move.
    void HeldDrag(float dx) {
        input->PointerDown(600, 900);
        world.Step(0.02f);
        input->PointerMove(600 + dx, 900);
        world.Step(0.02f);
        input->PointerUp(600 + dx, 900);
        world.Step(0.02f);
    }
    SwipeCameraMover* pager = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(SwipeCameraMoverTest, DragsPageOnlyBeyondTheThresholdAndStopAtTheLastPage) {
    // These two drags lie on either side of the threshold: 100 pixels leave the page alone, 130
    // turn it.
    HeldDrag(-100.0f);
    EXPECT_EQ(pager->CurrentPage(), 0);
    HeldDrag(-130.0f);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(sound->PlayCount(), 1);
    Frames(12, 0.05f);
    EXPECT_FLOAT_EQ(pager->gameObject().transform().Position.X, -100.0f);
    HeldDrag(130.0f);
    EXPECT_EQ(pager->CurrentPage(), 0);
    // Two more presses than the seven needed to reach page 7. No time passes between them, so a
    // press counts even while the strip is still on its way.
    for (int i = 0; i < 9; ++i) {
        Press(Key::Right);
    }
    EXPECT_EQ(pager->CurrentPage(), 7);
    const int plays = sound->PlayCount();
    HeldDrag(-130.0f);
    EXPECT_EQ(pager->CurrentPage(), 7);
    EXPECT_EQ(sound->PlayCount(), plays);
}

} // namespace
