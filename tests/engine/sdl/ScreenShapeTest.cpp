#include "engine/GameObject.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "generators/GeneratorsManager.h"
#include "scene/TownLayout.h"
#include "support/ScopedEnvironment.h"
#include "ui/InterfaceFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIStyle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The colour of the margins beside a canvas narrower than the output, and of the web page.
constexpr std::uint32_t PageColour = 0x2B2320;
constexpr std::uint32_t SkyBottom = 0xE6F7FF;

int Distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return sum;
}

class ScreenShapeTest : public InterfaceFixture {
protected:
    OffscreenSdl offscreen;

    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
        TakeTodaysGift();
    }
    // The camera rig where it starts, or as near the viewer as it can go.
    void RestView() { MoveCamera(restZ); }
    void NearestView() { MoveCamera(TownLayout::MinZ); }
    void MoveCamera(float z) {
        Object("CameraRig").transform().Position.Z = z;
        Object("CameraDestination").transform().Position.Z = z;
        RunFrames(2, 0.1f);
    }
    float restZ = TownLayout::StartZ;
    Rect Drawn(const std::string& name) { return Widget<RectTransform>(name).CanvasRect(); }
};

// Phones from 9:16 to 9:21 are filled edge to edge; the bars hold to their edges, panels keep
// their size in the middle, and the town grows evenly above and below. Wider screens keep
// margins at the sides, taller ones above and below, in the page's colour.
TEST_F(ScreenShapeTest, TallPhonesAreFilledWithoutBarsAndWiderScreensGetMarginsInThePagesColour) {
    struct Shape {
        int Width;
        int Height;
        float CanvasHeight;
        bool SideMargins;
        bool TopMargins;
    };
    const Shape shapes[] = {
        {540, 960, 1920.0f, false, false},   // 9:16, the window
        {360, 640, 1920.0f, false, false},   // 9:16, a small phone's page
        {390, 844, 2337.2f, false, false},   // 9:19.5, a modern phone's page
        {1080, 2520, 2520.0f, false, false}, // 9:21
        {768, 1024, 1920.0f, true, false},   // a tablet
        {400, 1000, 2520.0f, false, true},   // taller than 9:21
    };
    const float restCentre = Camera::Main(world())->CenterY;
    const int building = Manager<GeneratorsManager>().UnlockedGenerators().front();
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.Width) + " x " + std::to_string(shape.Height));
        OffscreenRenderer renderer(shape.Width, shape.Height);
        ASSERT_TRUE(renderer.Ok()) << renderer.Error();
        renderer.Render(world());
        const float height = Canvas::CurrentHeight(world());
        EXPECT_NEAR(height, shape.CanvasHeight, 0.5f);

        // The edges of the output: the scene and the bars, or the page's colour where margins are.
        const int middleX = shape.Width / 2;
        const int middleY = shape.Height / 2;
        EXPECT_EQ(renderer.PixelAt(1, middleY) == PageColour, shape.SideMargins) << "left edge";
        EXPECT_EQ(renderer.PixelAt(shape.Width - 2, middleY) == PageColour, shape.SideMargins)
            << "right edge";
        EXPECT_EQ(renderer.PixelAt(middleX, 1) == PageColour, shape.TopMargins) << "top edge";
        EXPECT_EQ(renderer.PixelAt(middleX, shape.Height - 2) == PageColour, shape.TopMargins)
            << "bottom edge";
        // With the camera as near as it goes, the ground still reaches the bottom edge.
        NearestView();
        renderer.Render(world());
        const std::uint32_t corner = renderer.PixelAt(shape.Width / 8, shape.Height - 3);
        EXPECT_GT(Distance(corner, SkyBottom), 60) << "the sky shows under the town";
        RestView();

        EXPECT_FLOAT_EQ(Drawn("TopPanel").Y, UIStyle::TopInset) << "the top bar holds to the top";
        EXPECT_NEAR(Drawn("BottomPanel").Bottom(), height - UIStyle::BottomInset, 0.5f)
            << "the bottom bar holds to the bottom";
        EXPECT_NEAR(Camera::Main(world())->CenterY, restCentre + (height - Canvas::Height) * 0.5f, 0.5f)
            << "the town grows evenly above and below";

        Widget<UIManager>(UIManager::ObjectName).OpenGeneratorPanel(building);
        RunFrames(3, 0.2f);
        const Rect card = Drawn("GeneratorPanelCard");
        EXPECT_FLOAT_EQ(card.Width, UIStyle::PanelWidth) << "panels keep their size";
        EXPECT_NEAR(card.CenterY(), height * 0.5f, 0.5f) << "and their place in the middle";
        EXPECT_TRUE(Input::TapButton(world(), "GeneratorPanelClose"))
            << "taps find the panel where it is drawn";
    }
}

std::string Read(const std::string& path) {
    std::ifstream file(std::string(QB_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The page, its theme and the margins the game draws are one colour, so nothing shows a seam.
TEST(PageColourTest, ThePageItsThemeAndTheMarginsShareOneColour) {
    const std::string page = Read("web/index.html");
    const std::string manifest = Read("web/manifest.webmanifest");
    EXPECT_NE(page.find("<meta name=\"theme-color\" content=\"#2b2320\">"), std::string::npos);
    EXPECT_NE(page.find("background: #2b2320;"), std::string::npos);
    EXPECT_NE(manifest.find("\"background_color\": \"#2b2320\""), std::string::npos);
    EXPECT_NE(manifest.find("\"theme_color\": \"#2b2320\""), std::string::npos);
}

} // namespace
