/*
 * Builds small trees of widgets and scene objects, then sends taps, drags and keys through one
 * Input to see which object answers. The fixture supplies the input, canvas and camera, and its
 * helpers add rects, buttons that count clicks and buildings that count taps. The tests follow a
 * pointer down the layers: the topmost button first, then images that take touches, and the scene
 * only when the interface has left the tap alone. Expected positions are in canvas units, with Y
 * growing downwards.
 */
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/ScrollList.h"

#include <gtest/gtest.h>

namespace {

// A world with an input object, a canvas and a camera, as the game's scenes have them.
class WidgetTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        input = &world.CreateGameObject(Input::ObjectName).AddComponent<Input>();
        canvas = &world.CreateGameObject(Canvas::ObjectName);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>(Rect{0, 0, Canvas::Width, Canvas::Height});
        world.CreateGameObject("Camera").AddComponent<Camera>();
    }
    void TearDown() override { Services::Reset(); }

    GameObject& Widget(const std::string& name, GameObject& parent, Rect rect,
                       Anchor anchor = Anchor::TopLeft) {
        GameObject& object = world.CreateGameObject(name, &parent);
        object.AddComponent<RectTransform>(rect, anchor);
        return object;
    }
    // The counter is captured by reference, so it has to live for as long as the button can be
    // clicked.
    Button& ButtonWidget(const std::string& name, GameObject& parent, Rect rect, int& clicks) {
        auto& button = Widget(name, parent, rect).AddComponent<Button>();
        button.OnClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    GameObject& Building(const std::string& name, float x, float z, int& taps) {
        GameObject& object = world.CreateGameObject(name);
        object.transform().Position = Vector3{x, 0.0f, z};
        object.AddComponent<SceneSprite>("art/test", 2.0f, 2.0f);
        object.AddComponent<SceneTappable>().OnTap.Subscribe([&taps] { ++taps; });
        return object;
    }

    World world;
    // Both pointers refer to objects owned by the world above and are set anew in SetUp for each
    // test.
    Input* input = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(WidgetTreeTest, AnchorsPlaceRectsInTheParentAndAnimatorsMoveThem) {
    GameObject& panel = Widget("Panel", *canvas, Rect{60, 200, 960, 1000});
    struct Case {
        Anchor anchor;
        Rect local;
        Rect expected;
    };
    // Expected rects follow from the panel at 60, 200 sized 960 by 1000. Top centres across: 60 +
    // (960 - 200) / 2 = 440. BottomRight offsets from the far corner: 60 + 960 - 144 - 24 = 852.
    // Stretch reads its four numbers as margins from left, top, right and bottom, so the width is
    // 960 - 10 - 30 = 920.
    const Case cases[] = {
        {Anchor::TopLeft, {10, 20, 100, 50}, {70, 220, 100, 50}},
        {Anchor::Top, {0, 24, 200, 80}, {440, 224, 200, 80}},
        {Anchor::Center, {0, 0, 100, 100}, {490, 650, 100, 100}},
        {Anchor::BottomRight, {-24, -32, 144, 144}, {852, 1024, 144, 144}},
        {Anchor::Stretch, {10, 20, 30, 40}, {70, 220, 920, 940}},
    };
    for (const Case& c : cases) {
        GameObject& child = Widget("Child", panel, c.local, c.anchor);
        EXPECT_EQ(child.GetComponent<RectTransform>()->CanvasRect(), c.expected)
            << static_cast<int>(c.anchor);
        world.Destroy(child);
    }
    // A slide on the parent moves the drawn and hit rect of the child, not its layout.
    GameObject& child = Widget("Child", panel, Rect{0, 0, 10, 10});
    auto& animator = panel.AddComponent<Animator>();
    animator.AddState({"Down", AnimatorState::When::Default, "", 0, {Motion::Slide(0, 0)}});
    animator.AddState({"Up", AnimatorState::When::Bool, "Up", 0, {Motion::Slide(0, -300, 0.2f)}});
    animator.SetBool("Up", true);
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    // The panel's slide of -300 is over after 0.5, so the child is drawn at 200 - 300 = -100 while
    // its layout stays at 200.
    EXPECT_EQ(child.GetComponent<RectTransform>()->CanvasRect().Y, -100.0f);
    EXPECT_EQ(child.GetComponent<RectTransform>()->LayoutRect().Y, 200.0f);
}

TEST_F(WidgetTreeTest, TapsGoToTheTopmostShownInteractableButton) {
    int lowClicks = 0;
    int highClicks = 0;
    ButtonWidget("Low", *canvas, Rect{100, 100, 300, 300}, lowClicks);
    Button& high = ButtonWidget("High", *canvas, Rect{200, 200, 300, 300}, highClicks);
    // The point lies in both rects, and High wins because it was added later.
    input->Tap(250, 250);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // A disabled button still covers what lies below: the tap goes nowhere.
    high.Interactable = false;
    input->Tap(250, 250);
    // The sum is still the 1 from the first tap, so neither button has counted this one.
    EXPECT_EQ(highClicks + lowClicks, 1);
    high.gameObject().SetActive(false);
    input->Tap(250, 250);
    EXPECT_EQ(lowClicks, 1);
    // Dragging off before lifting cancels the click; the pressed look follows the finger.
    Button& low = *world.Find("Low")->GetComponent<Button>();
    // This point belongs to Low alone, which spans 100 to 400.
    input->PointerDown(150, 150);
    EXPECT_TRUE(low.IsPressed());
    input->PointerMove(700, 700);
    EXPECT_FALSE(low.IsPressed());
    input->PointerUp(700, 700);
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(WidgetTreeTest, PressByNameRefusesHiddenAndDisabledButtons) {
    int clicks = 0;
    GameObject& panel = Widget("Panel", *canvas, Rect{0, 0, 500, 500});
    Button& button = ButtonWidget("Buy", panel, Rect{0, 0, 144, 144}, clicks);
    EXPECT_TRUE(Input::PressButton(world, "Buy"));
    EXPECT_TRUE(Input::TapButton(world, "Buy"));
    button.Interactable = false;
    EXPECT_FALSE(Input::PressButton(world, "Buy"));
    EXPECT_TRUE(Services::Logger().Contains("disabled"));
    button.Interactable = true;
    panel.SetActive(false);
    EXPECT_FALSE(Input::PressButton(world, "Buy"));
    EXPECT_FALSE(Input::PressButton(world, "Nothing"));
    // The two accepted presses at the top account for both clicks; the refusals in between have
    // added none.
    EXPECT_EQ(clicks, 2);
    // A covering card that takes touches keeps a player's tap from the button below.
    panel.SetActive(true);
    // The cover has no button, yet as a later sibling of the panel it lies on top and its
    // RaycastTarget stops the tap.
    Widget("Cover", *canvas, Rect{0, 0, 1080, 1920}).AddComponent<Image>(Color{}).RaycastTarget = true;
    EXPECT_FALSE(Input::TapButton(world, "Buy"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTreeTest, SceneTakesTapsTheInterfaceLeftAndDragsBecomeSwipes) {
    int farTaps = 0;
    int nearTaps = 0;
    Building("Far", 0.0f, 1.0f, farTaps);
    Building("Near", 0.0f, 0.0f, nearTaps);
    // Both rects overlap at the near one's roof: the nearer building is drawn on top.
    EXPECT_TRUE(Input::TapSceneObject(world, "Near"));
    EXPECT_EQ(nearTaps, 1);
    EXPECT_EQ(farTaps, 0);
    // The card is given exactly the building's rect on the canvas, so a tap at its centre would
    // reach the building if the image let it through.
    const Rect nearRect = Camera::Main(world)->SpriteRect(*world.Find("Near")->GetComponent<SceneSprite>());
    Widget("Card", *canvas, nearRect).AddComponent<Image>(Color{}).RaycastTarget = true;
    input->Tap(nearRect.CenterX(), nearRect.CenterY());
    EXPECT_EQ(nearTaps, 1);

    std::vector<Swipe> swipes;
    input->OnSwipe.Subscribe([&swipes](const Swipe& swipe) { swipes.push_back(swipe); });
    // Moves 960 up the screen, from 1800 to 840, which is the length expected below. The next drag
    // goes 300 left and only 50 up, so the larger part decides its direction.
    input->Drag(540, 1800, 540, 840);
    input->Drag(900, 1800, 600, 1750);
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Up);
    EXPECT_FLOAT_EQ(swipes[0].Length, 960.0f);
    EXPECT_EQ(swipes[1].Direction, SwipeDirection::Left);
    // A drag that began on the interface is not a swipe.
    input->Drag(nearRect.CenterX(), nearRect.CenterY(), nearRect.CenterX(), nearRect.CenterY() + 400);
    EXPECT_EQ(swipes.size(), 2u);
}

TEST_F(WidgetTreeTest, ScrollListScrollsByDragAndClipsItsItems) {
    GameObject& list = Widget("List", *canvas, Rect{0, 400, 1080, 1000});
    auto& scroll = list.AddComponent<ScrollList>();
    GameObject& content = Widget("Content", list, Rect{0, 0, 1080, 0});
    scroll.Content = &content;
    int clicks = 0;
    for (int i = 0; i < 4; ++i) {
        // Items are 600 high and start 650 apart, so Item2 begins at 1300 in the content, which is
        // 400 + 1300 = 1700 on the canvas, while the list's viewport ends at 1400.
        ButtonWidget("Item" + std::to_string(i), content, Rect{0, 650.0f * static_cast<float>(i), 1080, 600},
                     clicks);
    }
    scroll.SetContentHeight(2600);
    // The furthest offset is the content less the viewport: 2600 - 1000.
    EXPECT_EQ(scroll.MaxOffset(), 1600.0f);
    // Item 2 lies below the viewport: a tap there finds nothing of the list.
    EXPECT_EQ(input->ButtonAt(540, 1750), nullptr);
    input->Drag(540, 1300, 540, 500);
    // The content follows the finger one to one: 1300 - 500 = 800. The drag began on an item, and
    // the next check makes sure that it did not count as a click.
    EXPECT_EQ(scroll.Offset(), 800.0f);
    EXPECT_EQ(clicks, 0);
    // Scrolled by 800, Item2 starts at 900 on the canvas and covers this point inside the
    // viewport.
    EXPECT_EQ(input->ButtonAt(540, 1350), world.Find("Item2")->GetComponent<Button>());
    // Pulls down by 1400 with only 800 to give back, so the offset must stop at zero.
    input->Drag(540, 500, 540, 1900);
    EXPECT_EQ(scroll.Offset(), 0.0f);
}

TEST_F(WidgetTreeTest, KeysCountAsPressedOnlyInTheFrameAfterTheyWentDown) {
    input->KeyDown(Key::Left);
    EXPECT_TRUE(input->GetKeyDown(Key::Left));
    // A step ends the frame of the press: GetKeyDown is cleared, while GetKey holds until the key
    // is lifted.
    world.Step(0.016f);
    EXPECT_FALSE(input->GetKeyDown(Key::Left));
    EXPECT_TRUE(input->GetKey(Key::Left));
    input->KeyDown(Key::Left);
    EXPECT_FALSE(input->GetKeyDown(Key::Left)) << "a held key repeats no press";
    input->KeyUp(Key::Left);
    EXPECT_FALSE(input->GetKey(Key::Left));
}

} // namespace
