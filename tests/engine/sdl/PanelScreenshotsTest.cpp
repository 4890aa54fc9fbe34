/*
 * Plays the game's interface up to a given panel, draws it offscreen and checks that the panel can
 * really be seen. Each PanelShot pairs the name of a title object with a function that opens its
 * panel, and one parameterised test takes them all along the same path: start, prepare the data,
 * run past loading, open, draw, count pixels. A separate test draws the town and looks for the
 * pier and the boats by colour.
 */
#include "engine/GameObject.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneSprite.h"
#include "heroes/QuestsManager.h"
#include "meta/AchivementData.h"
#include "meta/TownsManager.h"
#include "support/ScopedEnvironment.h"
#include "ui/InterfaceFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/heroes/UIQuestsPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

// Each panel drawn offscreen as a player sees it. Set QB_SHOT_DIR to keep the pictures.
class PanelScreenshotsTest : public InterfaceFixture {
protected:
    OffscreenSdl offscreen;

    void SetUp() override { InterfaceFixture::SetUp(); }

public:
    // The calendar opens by itself from level 3.
    void ReachLevel(int level) {
        // The level is written straight into the data, and the three frames after it, 0.6 seconds
        // of game time, let the game react.
        Data().PlayerData.Level = level;
        RunFrames(3, 0.2f);
    }
    // At the level a new town is offered, the day's gift already taken.
    void OfferNewTown() {
        // Comes before the level rises, since the calendar could otherwise open by itself and get
        // in the way.
        TakeTodaysGift();
        ReachLevel(Manager<TownsManager>().NewTownLevel());
    }
};

// The name serves as the test's suffix, the picture's file name and the switch for the Story case,
// so it must be unique and hold only letters, digits or underscores. The title is the name of an
// object in the world, not the text shown.
struct PanelShot {
    const char* name;
    const char* title;
    // Opens the panel in a game past its loading screen.
    std::function<void(PanelScreenshotsTest&, World&)> open;
};

// Only this class takes a parameter, so the boats' test on its base runs just once. The openers
// are lambdas outside the class and can call only its public helpers.
class PanelScreenshots : public PanelScreenshotsTest, public ::testing::WithParamInterface<PanelShot> {};

// Sum of the three channel differences, from 0 to 765. The masked channels become signed before
// the subtraction, since an unsigned one would wrap below zero. A pixel off by 20 in each channel
// scores 60 and just misses a limit of "< 60".
int Distance(std::uint32_t pixel, const Color& color) {
    return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - color.R) +
           std::abs(static_cast<int>((pixel >> 8) & 0xFF) - color.G) +
           std::abs(static_cast<int>(pixel & 0xFF) - color.B);
}

TEST_P(PanelScreenshots, ThePanelIsDrawnWithItsTitle) {
    const PanelShot& shot = GetParam();
    // Only the Story shot passes true here; its opener does nothing, so its panel has to be open
    // already.
    StartInterface({}, true, std::string(shot.name) == "Story");
    Manager<QuestsManager>().GetQuestUnitData(1)->Unlocked = true;
    Manager<QuestsManager>().GetQuestUnitData(2)->Unlocked = true;
    Data().AchivementsData[0].CurrentPoints = 5000.0;
    RunFrames(8 * 30, 1.0f / 30.0f);
    shot.open(*this, world());
    // Long enough for the pictures to be rasterised and the opening motions to end.
    RunFrames(10, 1.0f / 30.0f);

    OffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    // The world stands still here; drawing it repeatedly lets the renderer finish pictures that it
    // rasterises over several frames.
    for (int frame = 0; frame < 20; ++frame) {
        renderer.Render(world());
    }
    if (const char* folder = std::getenv("QB_SHOT_DIR")) {
        renderer.SavePng(std::string(folder) + "/" + shot.name + ".png");
    }
    GameObject* title = world().Find(shot.title);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->ActiveInHierarchy()) << shot.name << " is not open";
    const Label& label = *title->GetComponent<Label>();
    EXPECT_FALSE(label.Text.empty());

    // At 540 x 960 one pixel is two canvas units.
    const auto pixel = [&](float x, float y) {
        return renderer.PixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2));
    };
    const Rect band = title->GetComponent<RectTransform>()->CanvasRect();
    int ink = 0;
    for (float y = band.Y; y < band.Bottom(); y += 2) {
        for (float x = band.X; x < band.Right(); x += 2) {
            ink += Distance(pixel(x, y), label.TextColor) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 40) << "the title \"" << label.Text << "\" is not drawn";

    // The card is expected two levels above its title; with another depth of nesting this would
    // measure the wrong object.
    const Rect card = title->Parent()->Parent()->GetComponent<RectTransform>()->CanvasRect();
    std::set<std::uint32_t> colours;
    for (float y = card.Y; y < card.Bottom(); y += 6) {
        for (float x = card.X; x < card.Right(); x += 6) {
            colours.insert(pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 60u) << "the card is nearly one flat colour";
}

// The harbour in the first view: the pier and every boat of the fleet moored beside it, each drawn
// in its hull's colour.
TEST_F(PanelScreenshotsTest, TheBoatsRestAtThePierInTheFirstView) {
    StartInterface();
    for (const QuestUnitData& unit : Manager<QuestsManager>().QuestUnits()) {
        Manager<QuestsManager>().GetQuestUnitData(unit.ID)->Unlocked = true;
    }
    RunFrames(8 * 30, 1.0f / 30.0f);
    OffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    for (int frame = 0; frame < 20; ++frame) {
        renderer.Render(world());
    }
    if (const char* folder = std::getenv("QB_SHOT_DIR")) {
        renderer.SavePng(std::string(folder) + "/Town.png");
    }
    const Camera& camera = *Camera::Main(world());
    // Counts by colour alone within the sprite's rect, so anything else of that colour drawn there
    // counts too.
    const auto count = [&](const SceneSprite& sprite, const Color& colour) {
        const Rect drawn = camera.SpriteRect(sprite);
        int matching = 0;
        for (float y = drawn.Y; y < drawn.Bottom(); y += 2) {
            for (float x = drawn.X; x < drawn.Right(); x += 2) {
                matching +=
                    Distance(renderer.PixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2)), colour) < 50;
            }
        }
        return matching;
    };
    EXPECT_GT(count(*Object("Pier").GetComponent<SceneSprite>(), Color::Hex(0xB9814F)), 100)
        << "the pier's planks";
    // Ordered by boat number, from 1. Among these and the pier's 0xB9814F the closest two, the
    // pier and 0xE5484D, are 44 + 57 + 2 = 103 apart, so no pixel can be within 50 of two of them.
    const Color hulls[] = {Color::Hex(0xE5484D), Color::Hex(0x3D8BFF), Color::Hex(0xF2A93B)};
    for (int id = 1; id <= 3; ++id) {
        const SceneSprite& boat =
            *Object("Boat " + std::to_string(id)).FindChild("Boat Model")->GetComponent<SceneSprite>();
        EXPECT_GT(count(boat, hulls[id - 1]), 20) << "boat " << id;
    }
}

// A failed press is reported but does not stop the opener; the later check for an active title
// still tells whether the panel opened.
void Press(World& world, const std::string& name) {
    EXPECT_TRUE(Input::TapButton(world, name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelScreenshots,
    ::testing::Values(PanelShot{"Story", "DialogPanelCardTitle", [](PanelScreenshotsTest&, World&) {}},
                      PanelShot{"DailyGifts", "DailyRewardsPanelCardTitle",
                                [](PanelScreenshotsTest& test, World&) { test.ReachLevel(3); }},
                      PanelShot{
                          "Achievements", "AchivementsPanelCardTitle",
                          [](PanelScreenshotsTest&, World& world) { Press(world, "AchivementsButton"); }},
                      PanelShot{"TimeSkip", "TimeSkipPanelCardTitle",
                                [](PanelScreenshotsTest&, World& world) { Press(world, "TimeSkipButton"); }},
                      PanelShot{"Harbour", "QuestsPanelCardTitle",
                                [](PanelScreenshotsTest&, World& world) {
                                    EXPECT_TRUE(Input::TapSceneObject(world, "Pier"));
                                    Press(world, "Quest Unit 1 Send");
                                    Press(world, "Quest 2");
                                }},
                      PanelShot{"QuestChoice", "QuestsPanelCardTitle",
                                [](PanelScreenshotsTest&, World& world) {
                                    EXPECT_TRUE(Input::TapSceneObject(world, "Pier"));
                                    Press(world, "Quest Unit 0 Send");
                                }},
                      PanelShot{"NewTown", "NewTownPanelCardTitle",
                                [](PanelScreenshotsTest& test, World& world) {
                                    test.OfferNewTown();
                                    Press(world, "NewTownButton");
                                }},
                      PanelShot{"NewTownCelebration", "NewTownCelebrationCardTitle",
                                [](PanelScreenshotsTest& test, World& world) {
                                    test.OfferNewTown();
                                    // The NewTown shot stops after this press, while this one goes
                                    // on through the confirmation.
                                    Press(world, "NewTownButton");
                                    Press(world, "NewTownFoundButton");
                                    Press(world, "NewTownConfirmButton");
                                }},
                      PanelShot{"QuestReward", "QuestsPanelCardTitle",
                                [](PanelScreenshotsTest&, World& world) {
                                    auto& quests = *world.FindObjectOfType<QuestsManager>();
                                    quests.StartQuest(1, 1);
                                    // Adds exactly the ticks still missing, so the quest started
                                    // above is finished without waiting and can be collected.
                                    quests.AddTicksToAllQuests(quests.TicksLeftToFinish(1));
                                    EXPECT_TRUE(Input::TapSceneObject(world, "Pier"));
                                    Press(world, "Quest Unit 0 Collect");
                                }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
