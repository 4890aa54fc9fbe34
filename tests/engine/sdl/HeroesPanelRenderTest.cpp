/*
 * Opens each heroes sub-panel by tapping through the interface, renders it offscreen and checks
 * that its texts really appear in the picture. ExpectDrawn does the checking: it walks the panel's
 * objects, takes each visible label and counts the pixels in its rectangle that have the text's
 * colour. The tests differ in how they reach a panel, and they let frames run after each tap so
 * that the interface has settled before the picture is taken.
 */
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollList.h"
#include "support/ScopedEnvironment.h"
#include "ui/InterfaceFixture.h"
#include "ui/framework/UIHeroesController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Each heroes sub-panel drawn offscreen at the default window size as a player would see it.
// With QB_SCREENSHOT_DIR set, the pictures are kept there to look at.
class HeroesPanelRenderTest : public InterfaceFixture {
protected:
    OffscreenSdl offscreen;

    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
        for (int id : {0, 1, 2, 5}) {
            UIHeroesController::Instance->UnlockHero(id);
        }
    }
    void Settle() { RunFrames(4, 0.2f); }
    void Tap(const std::string& name) {
        ASSERT_TRUE(Input::TapButton(world(), name)) << name;
        Settle();
    }

    // Adds up the differences in red, green and blue, from 0 for equal colours to 765 for black
    // against white. The pixel's top byte is ignored.
    static int Distance(std::uint32_t pixel, const Color& color) {
        return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - color.R) +
               std::abs(static_cast<int>((pixel >> 8) & 0xFF) - color.G) +
               std::abs(static_cast<int>(pixel & 0xFF) - color.B);
    }

    // Inside the window of every scroll list above it.
    static bool InView(const RectTransform& layout) {
        const Rect rect = layout.CanvasRect();
        // Climbs through all the parents, as lists can be nested. A text only partly inside a
        // list's window counts as out of view and is not checked.
        for (const GameObject* node = layout.gameObject().Parent(); node != nullptr; node = node->Parent()) {
            const auto* list = node->GetComponent<ScrollList>();
            const auto* around = node->GetComponent<RectTransform>();
            if (list != nullptr && around != nullptr) {
                const Rect window = around->CanvasRect();
                if (rect.X < window.X || rect.Right() > window.Right() || rect.Y < window.Y ||
                    rect.Bottom() > window.Bottom()) {
                    return false;
                }
            }
        }
        return true;
    }

    // Renders the screen and checks that every text shown under `subPanel` is drawn in its rect.
    void ExpectDrawn(const std::string& subPanel, const std::string& shot) {
        OffscreenRenderer renderer(540, 960);
        ASSERT_TRUE(renderer.Ok()) << renderer.Error();
        // Pictures are rasterised a few a frame: draw until they all are.
        for (int frame = 0; frame < 40; ++frame) {
            renderer.Render(world());
        }
        // Saved before the texts are checked, so the picture is there to look at even when a check
        // fails.
        if (const char* folder = std::getenv("QB_SCREENSHOT_DIR")) {
            EXPECT_TRUE(renderer.SavePng(std::string(folder) + "/" + shot + ".png")) << renderer.Error();
        }
        int texts = 0;
        std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
            // Returning here leaves out the whole branch, so children of an inactive object are
            // not visited.
            if (!object.ActiveSelf()) {
                return;
            }
            const auto* label = object.GetComponent<Label>();
            const auto* layout = object.GetComponent<RectTransform>();
            // Texts off the reel's window are clipped away.
            if (label != nullptr && layout != nullptr && !label->Text.empty() && label->TextColor.A > 128 &&
                InView(*layout)) {
                ++texts;
                const Rect rect = layout->CanvasRect();
                int inks = 0;
                // The picture is half the canvas size, so steps of 2 canvas units visit each pixel
                // once: canvas (600, 1300) is pixel (300, 650).
                for (float y = rect.Y; y < rect.Bottom(); y += 2) {
                    for (float x = rect.X; x < rect.Right(); x += 2) {
                        const std::uint32_t pixel =
                            renderer.PixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2));
                        // A disabled button greys its caption.
                        inks += std::min(Distance(pixel, label->TextColor),
                                         Distance(pixel, Color::Hex(0x8A8378))) < 90
                                    ? 1
                                    : 0;
                    }
                }
                EXPECT_GT(inks, 6) << "\"" << label->Text << "\" of " << object.Name() << " is not drawn";
            }
            for (const GameObject* child : object.Children()) {
                visit(*child);
            }
        };
        visit(Object(subPanel));
        // Without a minimum, a panel that is hidden or has no texts would pass with nothing
        // checked.
        EXPECT_GE(texts, 2) << subPanel;
    }
};

TEST_F(HeroesPanelRenderTest, TeamSetup) {
    auto& heroes = *UIHeroesController::Instance;
    // Assigned before the panel is opened, so the team is already filled when it is first drawn.
    heroes.AssignHeroToPosition(0, 0, 1);
    heroes.AssignHeroToPosition(1, 0, 9);
    ASSERT_TRUE(Input::TapButton(world(), "HeroesButton"));
    Settle();
    Tap("TeamListBox2");
    ExpectDrawn("HeroTeamPanel", "heroes_team");
}

TEST_F(HeroesPanelRenderTest, Adventure) {
    ASSERT_TRUE(Input::TapButton(world(), "HeroesButton"));
    Settle();
    Tap("SendTeamButton");
    // Ten seconds of game time, 40 frames of 0.25 s, pass with the team under way before the
    // picture is taken.
    RunFrames(40, 0.25f);
    ExpectDrawn("AdventurePanel", "heroes_adventure");
}

TEST_F(HeroesPanelRenderTest, AdventureRewards) {
    // Changed before the team is sent, so the adventure starts with this difficulty.
    UIHeroesController::Instance->GetAdventureData(1)->AdventureDifficulty = 1000;
    ASSERT_TRUE(Input::TapButton(world(), "HeroesButton"));
    Settle();
    Tap("SendTeamButton");
    // Moves the adventure's own time far ahead instead of running the frames. The frames in Settle
    // then let the game notice and show the claim panel. An adventure has to be under way here,
    // since the pointer is used unchecked.
    UIHeroesController::Instance->CurrentAdventure()->CurrentAdventureTime = 100000;
    Settle();
    ExpectDrawn("ClaimRewardPanel", "heroes_outcome");
    Tap("ClaimAdventureRewardButton");
    ExpectDrawn("HeroRewardsPanel", "heroes_rewards");
}

TEST_F(HeroesPanelRenderTest, Unlock) {
    ASSERT_TRUE(Input::TapButton(world(), "HeroesButton"));
    Settle();
    Tap("HeroesRecruitButton");
    Tap("UnlockHeroButton");
    // Adds 3 seconds to the 0.8 that Tap has already run after the unlock.
    RunFrames(15, 0.2f);
    ExpectDrawn("HeroUnlockPanel", "heroes_unlock");
}

TEST_F(HeroesPanelRenderTest, Upgrade) {
    ASSERT_TRUE(Input::TapButton(world(), "HeroesButton"));
    Settle();
    Tap("HeroesTrainingButton");
    Tap("UpgradeListBox1");
    ExpectDrawn("HeroUpgradePanel", "heroes_upgrade");
}

} // namespace
