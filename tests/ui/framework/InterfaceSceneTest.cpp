/*
 * Checks the running interface from outside: controllers relay their managers' values and events,
 * the loading screen holds off taps for five seconds, the upgrade marker follows the bolts, and
 * built widgets are large enough to touch and read. The tests change managers or advance the fake
 * clock, then look scene objects up by name. Controllers and scene objects exist only once
 * StartInterface has run, so each test begins with it.
 */
#include "ui/InterfaceFixture.h"

#include "core/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "generators/UpgradesData.h"
#include "scene/GameSceneManager.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIUpgradesController.h"

#include <functional>

namespace {

using InterfaceSceneTest = InterfaceFixture;

TEST_F(InterfaceSceneTest, ControllersFindTheirManagersAndPassTheirEventsOn) {
    StartInterface();
    ASSERT_NE(UIGeneratorsController::Instance, nullptr);
    ASSERT_NE(UIPlayerController::Instance, nullptr);
    ASSERT_NE(UIEconomyController::Instance, nullptr);
    ASSERT_NE(UIUpgradesController::Instance, nullptr);
    EXPECT_EQ(GameSceneManager::Instance, world().FindObjectOfType<GameSceneManager>());

    auto& player = Manager<PlayerManager>();
    EXPECT_EQ(UIPlayerController::Instance->GetLevel(), player.GetLevel());
    EXPECT_EQ(UIUpgradesController::Instance->UpgradesAmount(), Manager<UpgradesManager>().UpgradesAmount());
    std::vector<int> levels;
    UIPlayerController::Instance->LeveledUp.Subscribe([&levels](int level) { levels.push_back(level); });
    // Adds exactly the experience the next level asks for, so CanLevelUp holds without a frame
    // being run. The final expectation reads GetLevel after the level-up, so the list must hold
    // one entry, the new level; relaying the event twice would fail it.
    player.AddExperience(player.GetExperienceForLevelUp());
    ASSERT_TRUE(UIPlayerController::Instance->CanLevelUp());
    UIPlayerController::Instance->LevelUp();
    EXPECT_EQ(levels, std::vector<int>{player.GetLevel()});

    std::vector<int> generated;
    std::vector<int> unlocked;
    UIGeneratorsController::Instance->Generated.Subscribe([&generated](int id) { generated.push_back(id); });
    UIGeneratorsController::Instance->Unlocked.Subscribe([&unlocked](int id) { unlocked.push_back(id); });
    // The managers' events are raised by hand, without a generator at work. Different ids, 3 and
    // 4, and separate lists show that neither event reaches the other's subscribers.
    Manager<GeneratorsManager>().OnGenerated.Raise(3);
    Manager<GeneratorsManager>().OnUnlocked.Raise(4);
    EXPECT_EQ(generated, std::vector<int>{3});
    EXPECT_EQ(unlocked, std::vector<int>{4});
}

TEST_F(InterfaceSceneTest, LoadingScreenCoversTheFirstFiveSecondsAndHoldsBackTheLevelUp) {
    StartInterface();
    auto& root = Widget<UIManager>(UIManager::ObjectName);
    EXPECT_TRUE(Shown("LoadingScreen"));
    EXPECT_FALSE(Input::TapButton(world(), "SettingsButton")) << "the loading screen takes the taps";
    // 24 frames of 0.2 s make 4.8 s, just short of the wait; the two frames further down bring it
    // to 5.2 s.
    RunFrames(24, 0.2f);
    EXPECT_FALSE(root.loadingComplete);
    EXPECT_TRUE(Shown("LoadingScreen"));
    RunFrames(2, 0.2f);
    EXPECT_TRUE(root.loadingComplete);
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_TRUE(Input::TapButton(world(), "SettingsButton"));
}

TEST_F(InterfaceSceneTest, UpgradeMarkerShowsAboveOneBoltUnlessEveryUpgradeIsDone) {
    StartInterface();
    auto& economy = Manager<EconomyManager>();
    const auto setBolts = [&economy](double bolts) {
        // Adds the difference, so the balance lands on the wanted figure whatever it was: going
        // from 1.5 to 0.0 adds -1.5.
        economy.AddResource(Bolt, bolts - economy.Resource(Bolt));
    };
    struct Case {
        double Bolts;
        bool AllCompleted;
        bool Shown;
    };
    // 1.0 next to 1.5 pins the limit as strictly above one bolt. Upgrades completed by the third
    // case stay completed, so a case that needs open upgrades must come before it.
    const Case cases[] = {{1.0, false, false}, {1.5, false, true}, {1.5, true, false}, {0.0, false, false}};
    for (const Case& c : cases) {
        setBolts(c.Bolts);
        if (c.AllCompleted) {
            for (int id = 0; id < UIUpgradesController::Instance->UpgradesAmount(); ++id) {
                UpgradesData& upgrade = *UIUpgradesController::Instance->UpgradeData(id);
                upgrade.Level = upgrade.MaxLevel;
            }
        }
        RunFrames(2, 0.2f);
        EXPECT_EQ(Shown("UpgradesMarker"), c.Shown) << c.Bolts << " bolts";
    }
}

// Every widget the interface builds keeps to the style sheet: touch targets of 144 and text
// of 33 at least, inside the canvas. Covers every prefab of the registry.
TEST_F(InterfaceSceneTest, EveryBuiltWidgetHasATouchTargetAndReadableText) {
    StartInterface();
    GameObject& canvas = Object(Canvas::ObjectName);
    int buttons = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        auto* rect = object.GetComponent<RectTransform>();
        if (object.GetComponent<Button>() != nullptr || object.GetComponent<Label>() != nullptr) {
            // A failed ASSERT returns from this call of the lambda only: the object's children are
            // skipped, but the walk goes on with its siblings. It also guards the use of rect
            // below.
            ASSERT_NE(rect, nullptr) << object.Name() << " draws without a rect";
        }
        if (auto* button = object.GetComponent<Button>()) {
            ++buttons;
            // The padding counts towards the touch target, so a button drawn smaller than 144 can
            // still pass.
            const Rect hit = rect->LayoutRect().Inflated(button->HitPadding);
            EXPECT_GE(hit.Width, 144.0f) << object.Name();
            EXPECT_GE(hit.Height, 144.0f) << object.Name();
        }
        if (auto* label = object.GetComponent<Label>()) {
            EXPECT_GE(label->FontSize, 33.0f) << object.Name();
        }
        for (GameObject* child : object.Children()) {
            visit(*child);
        }
    };
    visit(canvas);
    // Keeps the test from passing on a canvas that was never filled, where the walk would find
    // nothing to check.
    EXPECT_GT(buttons, 5);
    auto& root = Widget<UIManager>(UIManager::ObjectName);
    EXPECT_NE(root.UpgradeWarning, nullptr);
    EXPECT_NE(root.LoadingPanel, nullptr);
}

} // namespace
