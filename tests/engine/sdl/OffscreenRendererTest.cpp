/*
 * Builds a small world by hand, draws it once through an offscreen SDL renderer and checks chosen
 * pixels against exact colours. The fixture holds the world and a temporary data folder that
 * supplies the sprite's picture. Objects are placed in canvas units, which PixelX and PixelY turn
 * into output pixels for the checks. The same frame is then saved as a PNG into the folder and
 * read back.
 */
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/ScrollList.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// A 640 x 960 output holds the 1080 x 1920 canvas at half size with 50 pixels of bar each side.
constexpr int OutputWidth = 640;
constexpr int OutputHeight = 960;
// The canvas's middle, 540, lands on 50 + 270 = 320, the middle of the 640 pixel output. There is
// no bar above or below, so PixelY adds nothing.
int PixelX(float canvasX) {
    return 50 + static_cast<int>(canvasX * 0.5f);
}
int PixelY(float canvasY) {
    return static_cast<int>(canvasY * 0.5f);
}

class OffscreenRendererTest : public ::testing::Test {
protected:
    OffscreenSdl offscreen;

    void SetUp() override {
        Services::Logger().SetEcho(false);
        // A plain red square, so the sprite's pixel can be compared exactly. The sprite names it
        // without the .svg ending.
        data.Write("art/test/red.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                   "viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    }
    void TearDown() override { Services::Reset(); }

    GameObject& Widget(const char* name, GameObject& parent, Rect rect, Anchor anchor = Anchor::TopLeft) {
        GameObject& object = world.CreateGameObject(name, &parent);
        object.AddComponent<RectTransform>(rect, anchor);
        return object;
    }

    TempFolder data;
    World world;
};

TEST_F(OffscreenRendererTest, DrawsTheSceneThenTheInterfaceLetterboxedIntoAPng) {
    world.CreateGameObject("Camera").AddComponent<Camera>();
    // Two scene units square on the camera's centre: canvas 420..660 across, 800..1040 down.
    world.CreateGameObject("House").AddComponent<SceneSprite>("art/test/red", 2.0f, 2.0f);

    GameObject& canvas = world.CreateGameObject(Canvas::ObjectName);
    canvas.AddComponent<Canvas>();
    GameObject& bar = Widget("TopBar", canvas, Rect{24, 96, 1032, 190});
    bar.AddComponent<Image>(Color::Hex(0xFFF8EC), 48.0f);
    GameObject& text = Widget("GoldText", bar, Rect{}, Anchor::Stretch);
    text.AddComponent<Label>("12,345 gold", 54.0f).Bold = true;

    GameObject& buy = Widget("Buy", canvas, Rect{600, 1300, 300, 150});
    buy.AddComponent<Image>(Color::Hex(0x3FAE5A), 24.0f);
    buy.AddComponent<Button>().Interactable = false;

    // A list showing 200 of its 600 units, scrolled by 100: the item below the list is clipped.
    GameObject& listObject = Widget("List", canvas, Rect{100, 1300, 400, 200});
    auto& list = listObject.AddComponent<ScrollList>();
    GameObject& content = Widget("Content", listObject, Rect{0, 0, 400, 600});
    // Scrolled by 100, the item covers 1200 to 1800 down the canvas while the list covers 1300 to
    // 1500. The check at 1400 expects blue, and the one at 1550 would find it too without
    // clipping.
    Widget("Item", content, Rect{0, 0, 400, 600}).AddComponent<Image>(Color::Hex(0x0000FF));
    list.Content = &content;
    list.SetContentHeight(600.0f);
    list.SetOffset(100.0f);
    world.Step(0.0f);

    OffscreenRenderer renderer(OutputWidth, OutputHeight, data.String());
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    renderer.Render(world);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < OutputHeight; y += 4) {
        for (int x = 0; x < OutputWidth; x += 4) {
            colours.insert(renderer.PixelAt(x, y));
        }
    }
    EXPECT_GT(colours.size(), 50u) << "the frame is nearly one flat colour";

    EXPECT_EQ(renderer.PixelAt(10, 500), 0x2B2320u) << "side margin";
    EXPECT_EQ(renderer.PixelAt(PixelX(540), PixelY(920)), 0xFF0000u)
        << "the scene sprite from the data folder";
    EXPECT_EQ(renderer.PixelAt(PixelX(60), PixelY(190)), 0xFFF8ECu) << "the top bar's card";
    // The point is the button's centre, 600 + 150 across and 1300 + 75 down, where grey has to
    // replace the image's own green.
    EXPECT_EQ(renderer.PixelAt(PixelX(750), PixelY(1375)), 0xC8C2B8u) << "a disabled button is greyed";
    EXPECT_EQ(renderer.PixelAt(PixelX(300), PixelY(1400)), 0x0000FFu) << "the list's item inside the list";
    EXPECT_NE(renderer.PixelAt(PixelX(300), PixelY(1550)), 0x0000FFu) << "the item is clipped below the list";

    // The card's red channel is 0xFF, so a red below 0x80 marks dark ink rather than the card. The
    // loops cover the bar's whole rect, 24 to 1056 across and 96 to 286 down.
    int textPixels = 0;
    for (int y = PixelY(96); y < PixelY(286); ++y) {
        for (int x = PixelX(24); x < PixelX(1056); ++x) {
            const std::uint32_t pixel = renderer.PixelAt(x, y);
            textPixels += ((pixel >> 16) & 0xFF) < 0x80 ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 300) << "the label's text is drawn on the bar";

    ASSERT_TRUE(renderer.SavePng((data / "shot.png").string())) << renderer.Error();
    // A PNG file starts with the byte 0x89 followed by the letters PNG.
    EXPECT_EQ(data.Read("shot.png").substr(0, 4), "\x89PNG");
}

} // namespace
