#include "engine/sdl/InputMapper.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

#include <gtest/gtest.h>

namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// A 640 x 960 window shows the canvas at half size with 50 pixels of bar on each side: clicks
// land on the canvas through the bars' offset, drags on the scene become swipes in canvas units.
TEST(InputMapper, TheMouseIsAFingerOnTheLetterboxedCanvas) {
    World world;
    auto& input = world.CreateGameObject(Input::ObjectName).AddComponent<Input>();
    GameObject& canvas = world.CreateGameObject(Canvas::ObjectName);
    canvas.AddComponent<Canvas>();
    GameObject& buy = world.CreateGameObject("Buy", &canvas);
    buy.AddComponent<RectTransform>(Rect{600, 1300, 300, 150});
    buy.AddComponent<Image>(Color::Hex(0x3FAE5A));
    int clicks = 0;
    buy.AddComponent<Button>().OnClick.Subscribe([&] { ++clicks; });
    std::vector<Swipe> swipes;
    input.OnSwipe.Subscribe([&](const Swipe& swipe) { swipes.push_back(swipe); });
    world.Step(0.0f);

    const CanvasView view = CanvasView::Fit(640, 960, Canvas::HeightToFill(640, 960));
    InputMapper mapper;
    const auto feed = [&](const SDL_Event& event) { return mapper.Handle(event, nullptr, view, &input); };
    // The button's centre, canvas (750, 1375), is pixel (425, 687).
    feed(Mouse(SDL_MOUSEBUTTONDOWN, 425, 687));
    feed(Mouse(SDL_MOUSEBUTTONUP, 426, 688));
    EXPECT_EQ(clicks, 1);
    // Left of the button by 40 pixels is 80 canvas units off it.
    feed(Mouse(SDL_MOUSEBUTTONDOWN, 340, 687));
    feed(Mouse(SDL_MOUSEBUTTONUP, 340, 687));
    EXPECT_EQ(clicks, 1);

    // Up the scene by 150 pixels: 300 canvas units.
    feed(Mouse(SDL_MOUSEBUTTONDOWN, 300, 400));
    feed(Mouse(SDL_MOUSEMOTION, 300, 320));
    feed(Mouse(SDL_MOUSEMOTION, 300, 250));
    feed(Mouse(SDL_MOUSEBUTTONUP, 300, 250));
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Up);
    EXPECT_NEAR(swipes[0].Length, 300.0f, 1.0f);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(feed(focus), InputMapper::Outcome::FocusLost);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), InputMapper::Outcome::Quit);
    EXPECT_EQ(InputMapper::MapKey(SDLK_LEFT), Key::Left);
    // The keyboard's (and the browser's) Escape and a phone's back button are one back key.
    EXPECT_EQ(InputMapper::MapKey(SDLK_ESCAPE), Key::Escape);
    EXPECT_EQ(InputMapper::MapKey(SDLK_AC_BACK), Key::Escape);
    EXPECT_FALSE(InputMapper::MapKey(SDLK_F1));
}

} // namespace
