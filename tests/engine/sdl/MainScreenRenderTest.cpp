#include "engine/GameObject.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneSprite.h"
#include "generators/GeneratorData.h"
#include "scene/ResourceSpawner.h"
#include "support/ScopedEnvironment.h"
#include "ui/InterfaceFixture.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/main/UITopPanel.h"
#include "ui/rewards/UIConsentPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

class MainScreenRenderTest : public InterfaceFixture {
protected:
    OffscreenSdl offscreen;

    void SetUp() override { InterfaceFixture::SetUp(); }
};

int Distance(std::uint32_t pixel, const Color& color) {
    return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - color.R) +
           std::abs(static_cast<int>((pixel >> 8) & 0xFF) - color.G) +
           std::abs(static_cast<int>(pixel & 0xFF) - color.B);
}

// The game as a player first sees it, past the loading screen, drawn at the default window size:
// the top bar shows every text it has, each in its own colour within its own rect.
TEST_F(MainScreenRenderTest, TheMainScreenShowsTheTopBarsTexts) {
    // The consent question of a new game is answered first, and the stories are told.
    StartInterface();
    RunFrames(8 * 30, 1.0f / 30.0f);

    OffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    renderer.Render(session->world());
    // At 540 x 960 one pixel is two canvas units.
    const auto pixel = [&](float x, float y) {
        return renderer.PixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2));
    };

    std::set<std::uint32_t> colours;
    for (float y = 0; y < 1920; y += 8) {
        for (float x = 0; x < 1080; x += 8) {
            colours.insert(pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 100u) << "the screen is nearly one flat colour";

    auto* topBar = session->world().FindObjectOfType<UITopPanel>();
    ASSERT_NE(topBar, nullptr);
    int texts = 0;
    std::function<void(const GameObject&)> checkTexts = [&](const GameObject& object) {
        if (!object.ActiveSelf()) {
            return;
        }
        const auto* label = object.GetComponent<Label>();
        const auto* layout = object.GetComponent<RectTransform>();
        if (label != nullptr && layout != nullptr && !label->Text.empty() && label->TextColor.A > 128) {
            ++texts;
            const Rect rect = layout->CanvasRect();
            int inks = 0;
            for (float y = rect.Y; y < rect.Bottom(); y += 2) {
                for (float x = rect.X; x < rect.Right(); x += 2) {
                    inks += Distance(pixel(x, y), label->TextColor) < 60 ? 1 : 0;
                }
            }
            EXPECT_GT(inks, 10) << "\"" << label->Text << "\" of " << object.Name() << " is not drawn";
        }
        for (const GameObject* child : object.Children()) {
            checkTexts(*child);
        }
    };
    checkTexts(topBar->gameObject());
    EXPECT_GE(texts, 3) << "the top bar shows its level, gold and rate at least";
}

// A coin asked for shows on its spot in the first view, drawn in gold.
TEST_F(MainScreenRenderTest, APickupIsDrawnOnItsSpot) {
    StartInterface();
    RunFrames(8 * 30, 1.0f / 30.0f);
    GameObject* spot = session->world().Find("Coin Spot 0");
    ASSERT_NE(spot, nullptr);
    spot->GetComponent<ResourceSpawner>()->ShowResource(Gold);
    RunFrames(2, 1.0f / 30.0f);

    OffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    renderer.Render(session->world());
    const Rect drawn =
        Camera::Main(session->world())->SpriteRect(*spot->FindChild("Coin")->GetComponent<SceneSprite>());
    int gold = 0;
    for (float y = drawn.Y; y < drawn.Bottom(); y += 2) {
        for (float x = drawn.X; x < drawn.Right(); x += 2) {
            gold += Distance(renderer.PixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2)),
                             Color::Hex(0xFFC83D)) < 60
                        ? 1
                        : 0;
        }
    }
    EXPECT_GT(gold, 40) << "no coin at " << drawn.X << ", " << drawn.Y;
}

// Pixels of two frames apart by more than a faint difference, as a share of the whole screen.
double ShareDiffering(const OffscreenRenderer& a, const OffscreenRenderer& b) {
    int differing = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const std::uint32_t pixel = b.PixelAt(x, y);
            const Color other{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                              static_cast<std::uint8_t>(pixel), 255};
            differing += Distance(a.PixelAt(x, y), other) > 24 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (540.0 * 960.0);
}

// A glide scrolls the cached ground instead of drawing it again: after moving the camera both ways
// frame by frame, the screen matches one drawn afresh at that position but for sub-pixel edges,
// and a zoom draws the ground again exactly.
TEST_F(MainScreenRenderTest, AGlideAndAZoomLookAsIfDrawnAfresh) {
    StartInterface({}, false);
    RunFrames(8 * 30, 1.0f / 30.0f);
    Camera* camera = Camera::Main(session->world());
    ASSERT_NE(camera, nullptr);
    Vector3& position = camera->gameObject().transform().Position;

    OffscreenRenderer gliding(540, 960);
    ASSERT_TRUE(gliding.Ok()) << gliding.Error();
    gliding.Render(session->world());
    for (int frame = 0; frame < 40; ++frame) {
        position.X += frame < 25 ? 0.0031f : -0.0047f;
        position.Z += frame < 15 ? 0.0123f : -0.0029f;
        gliding.Render(session->world());
    }
    OffscreenRenderer fresh(540, 960);
    ASSERT_TRUE(fresh.Ok()) << fresh.Error();
    fresh.Render(session->world());
    EXPECT_LT(ShareDiffering(gliding, fresh), 0.08);

    // Pictures are rasterised at the new size a few a frame; both are drawn until they all are.
    camera->Zoom *= 1.1f;
    OffscreenRenderer zoomed(540, 960);
    for (int frame = 0; frame < 60; ++frame) {
        gliding.Render(session->world());
        zoomed.Render(session->world());
    }
    EXPECT_EQ(ShareDiffering(gliding, zoomed), 0.0);
}

// The share of the output that the last frame changed, by the areas it reports.
double ShareChanged(OffscreenRenderer& renderer) {
    double pixels = 0.0;
    for (const SDL_Rect& area : renderer.Renderer().ChangedAreas()) {
        pixels += static_cast<double>(area.w) * static_cast<double>(area.h);
    }
    return pixels / (static_cast<double>(renderer.Width()) * static_cast<double>(renderer.Height()));
}

// A frame drawn again only where it differs from the one before looks as if every sprite and
// widget were drawn: while the townsfolk walk, after the camera moved, as a building and its
// higher tier arrive, as level scenery arrives, after a zoom. Most of a frame is kept, not drawn,
// in the frame layer or on an output that keeps its pixels (a window's own surface), which then
// shows just the areas that changed.
TEST_F(MainScreenRenderTest, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    StartInterface();
    RunFrames(8 * 30, 1.0f / 30.0f);
    World& world = session->world();
    Camera* camera = Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    auto& data = Data();
    data.PlayerData.Level = 10;
    UIPlayerController::Instance->CallLeveledUp(10);

    OffscreenRenderer layered(540, 960);
    OffscreenRenderer kept(540, 960);
    OffscreenRenderer drawn(540, 960);
    ASSERT_TRUE(layered.Ok()) << layered.Error();
    kept.Renderer().OutputKeepsPixels(true);
    drawn.Renderer().KeepLayers(false);
    // Frames as the window draws them: a step of the world, then its picture.
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1, 1.0f / 30.0f);
            layered.Render(world);
            kept.Render(world);
            drawn.Render(world);
        }
    };
    // The pop-ups a level brings (the daily gifts) would hide the town.
    const auto closePanels = [&] {
        RunFrames(3, 0.2f);
        for (int tries = 0; tries < 5 && UIObject::ActivePanel != nullptr; ++tries) {
            if (auto* panel = dynamic_cast<UIPanel*>(UIObject::ActivePanel)) {
                panel->ClosePanel();
            }
            RunFrames(3, 0.2f);
        }
        ASSERT_EQ(UIObject::ActivePanel, nullptr);
    };
    const auto settle = [&](const std::string& moment) {
        closePanels();
        for (const int frames : {1, 3, 40}) {
            play(frames);
            EXPECT_LT(ShareDiffering(layered, drawn), 0.0001) << moment << ", after " << frames << " frames";
            EXPECT_LT(ShareDiffering(kept, drawn), 0.0001)
                << moment << ", after " << frames << " frames, on the output kept";
        }
    };

    settle("the town at rest");
    // The walking figures, the breathing scenery, the bouncing markers, the changing texts and
    // what lies under and over them are drawn; the rest is kept.
    EXPECT_LT(layered.Renderer().DrawCalls() * 2, drawn.Renderer().DrawCalls())
        << "what did not change is kept";
    EXPECT_LT(kept.Renderer().DrawCalls() * 2, drawn.Renderer().DrawCalls());
    EXPECT_LT(ShareChanged(kept), 0.5) << "most of the output is not shown again";
    EXPECT_EQ(ShareChanged(drawn), 1.0);

    camera->gameObject().transform().Position.X += 0.05f;
    camera->gameObject().transform().Position.Z += 0.2f;
    settle("after the camera moved");

    GeneratorData& building = data.GeneratorsData[3];
    building.Unlocked = true;
    building.Active = true;
    building.CurrentTier = 3;
    UIGeneratorsController::Instance->CallUnlocked(building.ID);
    settle("as a building arrives");

    data.PlayerData.Level = 25;
    UIPlayerController::Instance->CallLeveledUp(25);
    settle("as level scenery arrives");

    camera->Zoom *= 1.1f;
    settle("after a zoom");
    EXPECT_LT(layered.Renderer().DrawCalls() * 2, drawn.Renderer().DrawCalls());
    EXPECT_LT(kept.Renderer().DrawCalls() * 2, drawn.Renderer().DrawCalls());
}

// Under an open panel's dimming the scene and the interface below it come from a layer drawn now
// and then: the frame looks as if drawn afresh and costs little more than the panel.
TEST_F(MainScreenRenderTest, UnderAnOpenPanelTheTownIsDrawnOnlyNowAndThen) {
    StartInterface({}, false);
    RunFrames(8 * 30, 1.0f / 30.0f);
    World& world = session->world();
    ASSERT_TRUE(world.FindObjectOfType<UIConsentPanel>()->gameObject().ActiveInHierarchy());
    Camera* camera = Camera::Main(world);
    ASSERT_NE(camera, nullptr);

    OffscreenRenderer layered(540, 960);
    OffscreenRenderer drawn(540, 960);
    ASSERT_TRUE(layered.Ok()) << layered.Error();
    drawn.Renderer().KeepLayers(false);
    const auto render = [&] {
        layered.Render(world);
        drawn.Render(world);
    };
    for (int frame = 0; frame < 10; ++frame) {
        render();
    }
    EXPECT_LT(layered.Renderer().DrawCalls() * 2, drawn.Renderer().DrawCalls())
        << "the town under the dimming is copied";
    // But for an antialiased edge pixel or two, which the software renderer blends a shade apart
    // into a layer and onto the screen.
    EXPECT_LT(ShareDiffering(layered, drawn), 0.0001);

    // The town behind lives on: the layer is drawn again every so many frames, and at once when
    // the camera moves.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1, 1.0f / 30.0f);
        render();
    }
    EXPECT_LT(ShareDiffering(layered, drawn), 0.01);
    camera->gameObject().transform().Position.Z += 0.3f;
    render();
    EXPECT_LT(ShareDiffering(layered, drawn), 0.01);

    // Closed, the panel leaves no trace of the layer.
    world.FindObjectOfType<UIConsentPanel>()->ClosePanel();
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1, 1.0f / 30.0f);
        render();
    }
    EXPECT_LT(ShareDiffering(layered, drawn), 0.0001);
}

} // namespace
