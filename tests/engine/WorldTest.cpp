/*
 * Checks the order in which World calls its components and loads its scenes. Recorder components
 * write each callback they receive into one shared journal, and the tests compare that journal
 * with the exact sequence expected. Several tests clear it after their set-up, so that only the
 * calls under test remain. Scenes are registered as builder functions, and time moves only when a
 * test calls Step.
 */
#include "engine/World.h"
#include "engine/GameObject.h"
#include "engine/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the tests and by the callbacks without captures, so SetUp empties it before each test.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { journal.push_back(_tag + ".Awake"); }
    void OnEnable() override { journal.push_back(_tag + ".OnEnable"); }
    void Start() override { journal.push_back(_tag + ".Start"); }
    void Update(float) override { journal.push_back(_tag + ".Update"); }
    void OnDisable() override { journal.push_back(_tag + ".OnDisable"); }
    void OnApplicationFocus(bool hasFocus) override {
        journal.push_back(_tag + (hasFocus ? ".Focus" : ".Blur"));
    }

private:
    std::string _tag;
};

// Requests another scene while it wakes, as start-up does.
class SceneRequester : public Component {
public:
    // The entry is written after both requests. Were a scene built inside LoadSceneAdditive, its
    // Awake would come before "requested" in the journal.
    void Awake() override {
        world().LoadSceneAdditive("Interface");
        world().LoadSceneAdditive("Main");
        journal.push_back("requested");
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Services::Logger().SetEcho(false);
    }
    void TearDown() override { Services::Reset(); }
    World world;
};

TEST_F(WorldTest, AdditiveLoadsHappenAfterTheRequestingCallReturns) {
    world.RegisterScene("Start", [](World& w) {
        w.CreateGameObject("Startup").AddComponent<SceneRequester>();
        journal.push_back("start built");
    });
    world.RegisterScene("Interface",
                        [](World& w) { w.CreateGameObject("UIManager").AddComponent<Recorder>("ui"); });
    world.RegisterScene("Main", [](World& w) { w.CreateGameObject("Scene").AddComponent<Recorder>("main"); });
    world.LoadScene("Start");
    // "requested" precedes "start built" because AddComponent wakes the component at once. The two
    // requested scenes are built in the order asked, and before LoadScene returns, since no Step
    // is made here.
    EXPECT_EQ(journal, (std::vector<std::string>{"requested", "start built", "ui.Awake", "ui.OnEnable",
                                                 "main.Awake", "main.OnEnable"}));
    EXPECT_EQ(world.LoadedScenes(), (std::vector<std::string>{"Start", "Interface", "Main"}));
}

TEST_F(WorldTest, UnknownSceneIsLoggedNotFatal) {
    world.LoadScene("Nowhere");
    EXPECT_TRUE(Services::Logger().Contains("Nowhere"));
    EXPECT_TRUE(world.LoadedScenes().empty());
}

TEST_F(WorldTest, ComponentsStartBeforeTheirFirstUpdateAndChildrenFollowTheParent) {
    GameObject& parent = world.CreateGameObject("Parent");
    GameObject& child = world.CreateGameObject("Child", &parent);
    child.AddComponent<Recorder>("child");
    world.Step(0.1f);
    // Switching the parent off disables the child, so the second Step adds nothing to the journal.
    // Switching it on again brings OnEnable but no second Awake.
    parent.SetActive(false);
    world.Step(0.1f);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                                 "child.Update", "child.OnDisable", "child.OnEnable"}));
    EXPECT_EQ(world.Find("Child"), &child);
    EXPECT_EQ(parent.FindChild("Child"), &child);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), child.GetComponent<Recorder>());
}

TEST_F(WorldTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject& object = world.CreateGameObject("Later");
    // The object is inactive before the component is added, which holds back both Awake and
    // OnEnable until the first activation.
    object.SetActive(false);
    object.AddComponent<Recorder>("late");
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST_F(WorldTest, WaitsRunOnTheFrameClockAndDieWithTheirObject) {
    GameObject& object = world.CreateGameObject("Waiter");
    Component& waiter = object.AddComponent<Recorder>("w");
    journal.clear();
    waiter.Invoke(0.5f, [] { journal.push_back("half"); });
    waiter.Invoke(0.2f, [] { journal.push_back("fifth"); });
    GameObject& other = world.CreateGameObject("Other");
    Component& cancelled = other.AddComponent<Recorder>("o");
    cancelled.Invoke(0.1f, [] { journal.push_back("never"); });
    // The wait of 0.1 s would be due in the first frame, but its object is switched off before
    // that, which cancels it.
    other.SetActive(false);
    journal.clear();
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(0.1f);
    }
    // At 0.1 s a frame the wait of 0.2 s falls due in the second frame, where it runs after that
    // frame's Update. The wait of 0.5 s was asked for first but is still pending after 0.3 s; the
    // next step takes the clock to 0.6 s.
    EXPECT_EQ(journal, (std::vector<std::string>{"w.Start", "w.Update", "w.Update", "fifth", "w.Update"}));
    world.Step(0.3f);
    EXPECT_EQ(journal.back(), "half");
}

TEST_F(WorldTest, ObjectsDestroyedDuringAFrameAreSkippedAndRemoved) {
    class Destroyer : public Component {
    public:
        void Update(float) override {
            // Find returns null once the victim is gone, so a later frame would destroy nothing.
            if (GameObject* victim = world().Find("Victim")) {
                world().Destroy(*victim);
            }
        }
    };
    world.CreateGameObject("Destroyer").AddComponent<Destroyer>();
    world.CreateGameObject("Victim").AddComponent<Recorder>("victim");
    journal.clear();
    world.Step(0.1f);
    // The victim has its Start because starts come before the frame's updates. The Destroyer,
    // created first, then removes it before its own Update is reached, leaving only OnDisable.
    EXPECT_EQ(journal, (std::vector<std::string>{"victim.Start", "victim.OnDisable"}));
    EXPECT_EQ(world.Find("Victim"), nullptr);
}

TEST_F(WorldTest, FocusReachesActiveComponents) {
    world.CreateGameObject("A").AddComponent<Recorder>("a");
    // Switched off before the focus changes, so neither Blur nor Focus may reach it.
    world.CreateGameObject("B").AddComponent<Recorder>("b").gameObject().SetActive(false);
    journal.clear();
    world.SetApplicationFocus(false);
    world.SetApplicationFocus(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Blur", "a.Focus"}));
}

} // namespace
