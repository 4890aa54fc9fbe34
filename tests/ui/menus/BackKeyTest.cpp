/*
 * Presses the back key in a running interface and checks that it does what the close button of the
 * top panel would do, or nothing where that button cannot be reached. Each test opens panels by
 * taps or through the manager, sends the key through the input object and lets frames run so that
 * the interface reacts. The outcome is read from what is shown, from the shared
 * UIObject::ActivePanel and from a flag on the bottom bar's animator.
 */
#include "ui/InterfaceFixture.h"

#include "engine/widgets/Animator.h"
#include "generators/GeneratorsManager.h"
#include "rewards/IAPStore.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPanel.h"
#include "ui/main/UINextGoalPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class BackKeyTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
    }

public:
    using InterfaceFixture::world;
    // One press of the back key, seen by the next frame as the platform layer feeds it.
    void PressBack() {
        Input& input = *Input::Find(world());
        input.KeyDown(Key::Escape);
        RunFrames(1, 0.05f);
        // The release gets a frame of its own, so two calls in a row are two separate presses and
        // not one held key.
        input.KeyUp(Key::Escape);
        RunFrames(1, 0.05f);
    }
    // Goes through the manager and not through a tap, so it also works under the loading screen;
    // front() needs at least one unlocked generator.
    void OpenFirstGenerator() {
        Widget<UIManager>(UIManager::ObjectName)
            .OpenGeneratorPanel(Manager<GeneratorsManager>().UnlockedGenerators().front());
    }
    bool BarUp() { return Widget<Animator>("BottomPanel").GetBool("BottomPanelMoveUp"); }
};

TEST_F(BackKeyTest, ClosesWhatIsOnTopAsItsCloseButtonWould) {
    struct Case {
        const char* What;
        // The lambdas run in a class derived from BackKeyTest but hold a plain BackKeyTest
        // reference. C++ refuses protected access that way, so world and the helpers are public.
        std::function<void(BackKeyTest&)> Open;
        const char* Shown;
    };
    const std::vector<Case> cases = {
        {"a building's panel", [](BackKeyTest& t) { t.OpenFirstGenerator(); }, "GeneratorPanel"},
        {"the shop", [](BackKeyTest& t) { Input::TapButton(t.world(), "ShopButton"); }, "ShopPanel"},
        {"a bar menu", [](BackKeyTest& t) { Input::TapButton(t.world(), "SettingsButton"); },
         "ClosePanelScreen"},
    };
    SkipLoading();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Open(*this);
        RunFrames(2, 0.2f);
        ASSERT_TRUE(Shown(c.Shown));
        ASSERT_NE(UIObject::ActivePanel, nullptr);
        PressBack();
        RunFrames(3, 0.2f);
        EXPECT_FALSE(Shown(c.Shown));
        EXPECT_EQ(UIObject::ActivePanel, nullptr);
        EXPECT_FALSE(BarUp());
    }
}

TEST_F(BackKeyTest, APanelThatCannotBeClosedStaysAndTheTownIgnoresTheKey) {
    // Under the loading screen nothing can be tapped, so nothing closes.
    OpenFirstGenerator();
    PressBack();
    EXPECT_TRUE(Shown("GeneratorPanel")) << "the loading screen covers the close button";
    SkipLoading();
    // The same press now closes the panel, so the earlier refusal came from the cover and not from
    // the panel.
    PressBack();
    EXPECT_FALSE(Shown("GeneratorPanel"));

    // A chest's cards cannot be left until their collect button shows.
    Manager<IAPStore>().AddChests(0);
    ASSERT_TRUE(Input::TapButton(world(), "ChestsButton"));
    RunFrames(3, 0.1f);
    ASSERT_TRUE(Input::TapButton(world(), "OpenChestButton 0"));
    ASSERT_TRUE(Input::TapButton(world(), "ChestModel 0"));
    PressBack();
    EXPECT_TRUE(Shown("CardsPanel")) << "no way out before the collect button";
    for (int i = 0; i < 3; ++i) {
        Input::TapButton(world(), "Card " + std::to_string(i));
        RunFrames(2, 0.2f);
    }
    RunFrames(20, 0.2f);
    ASSERT_TRUE(Shown("CardsCloseButton"));
    PressBack();
    EXPECT_FALSE(Shown("CardsPanel")) << "the collect button closes the cards";
    PressBack();
    EXPECT_FALSE(BarUp()) << "and the next press the chests menu";

    // At the town: no panel opens or closes, the goal card stays, the bar stays down.
    const bool goalShown = Shown("NextGoalPanel");
    PressBack();
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    EXPECT_EQ(Shown("NextGoalPanel"), goalShown);
    EXPECT_FALSE(BarUp());
}

} // namespace
