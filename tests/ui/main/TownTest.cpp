/*
 * Checks the town screen end to end: the started interface is put into a chosen game state, frames
 * are run, and the drawn rectangles, texts and records are compared with what the player should
 * meet. State is mostly written straight into the shared game data, so frames have to run before
 * the scene or a panel is read. Positions are projected through the camera to canvas coordinates,
 * where Y grows downward, and the same coordinates feed the taps. Picture shapes and the bulk-buy
 * choice live outside the fixture's objects, so tests that change them have to put them back. The
 * last two tests need no interface and exercise single scene components in a bare world.
 */
#include "ui/InterfaceFixture.h"

#include "core/GameData.h"
#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/PictureShapes.h"
#include "engine/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneBounds.h"
#include "engine/widgets/SceneLabel.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/SceneTransform.h"
#include "generators/GeneratorData.h"
#include "generators/UpgradesData.h"
#include "scene/AgentMover.h"
#include "scene/ObjectScaller.h"
#include "scene/PointsGroup.h"
#include "scene/RandomPointsMover.h"
#include "scene/SceneLevelDisplayer.h"
#include "scene/TownLayout.h"
#include "scene/WalkingAgent.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIStyle.h"
#include "ui/main/UIBulkBuy.h"
#include "ui/main/UIFlyingIcons.h"
#include "ui/main/UIGeneratorObject.h"
#include "ui/main/UITextSpawner.h"
#include "ui/main/UIUpgrade.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// These are record IDs, and the scene objects carry them in their names: the literal "Building 1"
// further down is the tea stall.
constexpr int TeaStall = 1;
// The workshop is the building here that keeps its output, bolts, in a store until the player
// collects it.
constexpr int Workshop = 9;

// The town with its interface, past the loading screen.
class TownTest : public InterfaceFixture {
protected:
    // The order matters: the base fixture comes first, then the interface is started and its
    // loading screen passed. The buying mode is static and would carry over from an earlier test
    // in the same process, so each test begins at one level per press.
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
        UIBulkBuy::Choose(UIBulkBuy::Mode::One);
    }
    // The mode is put back before the base class tears down, so a test that ends on another
    // choice, as the bulk-buying one does, leaves nothing behind for other fixtures.
    void TearDown() override {
        UIBulkBuy::Choose(UIBulkBuy::Mode::One);
        InterfaceFixture::TearDown();
    }
    // The manager's pointer is dereferenced unchecked, so the ID must exist in the game data. The
    // result is a live reference: writing to it changes the running game.
    GeneratorData& Record(int id) { return *Manager<GeneratorsManager>().GetGeneratorData(id); }
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    // Three frames of 0.2 come to 0.6 seconds of game time. That lets the interface pick up data
    // written directly, but income and running upgrades move on as well, so tests that count gold
    // switch the income off first.
    void Refresh() { RunFrames(3, 0.2f); }
    // Every building up to the player's level built at `tier`, as a late game has them.
    void BuildTown(int level, int tier) {
        // The level is set before anything else because the loop below measures each record
        // against it. Records that open later are left untouched, so BuildTown(1, 1) followed by
        // BuiltIds() gives just the buildings open at level 1 or already unlocked.
        Data().PlayerData.Level = level;
        TakeTodaysGift();
        for (GeneratorData& record : Data().GeneratorsData) {
            if (record.UnlockedOnLevel <= level) {
                record.Unlocked = true;
                record.Active = true;
                record.CurrentTier = tier;
                // A building needs at least level 1 to count as built here. A higher level already
                // in the record is kept, since max(5, 1) stays 5.
                record.CurrentLevel = std::max(record.CurrentLevel, 1);
                // Writing the flags alone tells nobody, so the unlock is announced for each record
                // after its fields are complete.
                UIGeneratorsController::Instance->CallUnlocked(record.ID);
            }
        }
        Refresh();
    }
    GameObject& Building(int id) { return Object("Building " + std::to_string(id)); }
    const Camera& TheCamera() { return *Camera::Main(world()); }
    // The view at rest over (x, z), the glide finished.
    void LookAt(float x, float z) {
        const Vector3 spot{x, 0.0f, z};
        // Rig and destination get the same spot, which leaves no distance to glide. Moving only
        // the destination would have rectangles measured halfway through the movement.
        Object("CameraRig").transform().Position = spot;
        Object("CameraDestination").transform().Position = spot;
        RunFrames(2, 0.05f);
    }
    Rect DrawnRect(GameObject& sprite) { return TheCamera().SpriteRect(*sprite.GetComponent<SceneSprite>()); }
    // Where a scene text is drawn: centred over its foot, about as wide as its letters.
    Rect TextRect(const SceneLabel& label) {
        const Camera::Point foot = TheCamera().ToCanvas(ScenePosition(label.gameObject()));
        // An estimate from the letter count: five letters at font size 10 give 35 wide and 11.7
        // high. With the foot at (100, 200) the rectangle starts at (82.5, 188.3). The size counts
        // bytes, so a character outside ASCII widens the estimate.
        const float width = label.FontSize * 0.7f * static_cast<float>(label.Text.size());
        const float height = label.FontSize * 1.17f;
        return Rect{foot.X - width * 0.5f, foot.Y - height, width, height};
    }
    // What the building draws over itself now: the marker, the bubble, the timer.
    std::vector<std::pair<std::string, Rect>> Overlays(int id) {
        std::vector<std::pair<std::string, Rect>> shown;
        GameObject& building = Building(id);
        for (const char* part : {"Action Marker", "Stored Bubble"}) {
            // The child is dereferenced before its activity is tested, so a marker or bubble must
            // exist under its building even while hidden. Hidden ones add nothing to the list.
            if (GameObject& sprite = *building.FindChild(part); sprite.ActiveInHierarchy()) {
                shown.emplace_back(part, DrawnRect(sprite));
            }
        }
        if (GameObject& timer = *building.FindChild("Upgrade Progress"); timer.ActiveInHierarchy()) {
            const Rect track = DrawnRect(*timer.FindChild("Upgrade Progress Track"));
            const Rect text = TextRect(*timer.FindChild("Upgrade Time Left")->GetComponent<SceneLabel>());
            // Bar and remaining time are joined into one bounding rectangle. A track spanning X 10
            // to 50 and Y 20 to 26 with a text spanning X 15 to 45 and Y 5 to 18 gives {10, 5, 40,
            // 21}.
            const float top = std::min(track.Y, text.Y);
            const float left = std::min(track.X, text.X);
            shown.emplace_back("timer", Rect{left, top, std::max(track.Right(), text.Right()) - left,
                                             std::max(track.Bottom(), text.Bottom()) - top});
        }
        return shown;
    }
    std::vector<Rect> FloatingTexts(int id) {
        std::vector<Rect> texts;
        for (const SceneLabel* label :
             Building(id).GetComponent<UIGeneratorObject>()->TextSpawner->TextPanels) {
            // The spawner's list also holds labels that are not showing at the moment. Only active
            // ones have a place on screen worth comparing.
            if (label->gameObject().ActiveInHierarchy()) {
                texts.push_back(TextRect(*label));
            }
        }
        return texts;
    }
    // The strip of screen a building owns: its picture from the roof down to its ground line,
    // where the building in front begins.
    Rect OwnStrip(int id) {
        const Rect model = ModelRect(id);
        // The ground line is the building's own position projected to the canvas, and it can lie
        // above the picture's bottom edge. A model at Y 100 with height 80 and a ground line at
        // 165 leaves a strip 65 high instead of 80.
        const float ground = TheCamera().ToCanvas(ScenePosition(Building(id))).Y;
        return Rect{model.X, model.Y, model.Width, ground - model.Y};
    }
    static bool Inside(const Rect& inner, const Rect& outer, float slack = 1.0f) {
        // The slack widens all four sides, by one canvas unit unless told otherwise, to absorb
        // rounding in the projection: an inner X of 9.5 still counts as inside an outer X of 10.
        return inner.X >= outer.X - slack && inner.Right() <= outer.Right() + slack &&
               inner.Y >= outer.Y - slack && inner.Bottom() <= outer.Bottom() + slack;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap: if
        // one ends at 50 and the other begins at 50, the answer is false.
        return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
    }
    std::vector<int> BuiltIds() {
        std::vector<int> ids;
        for (const GeneratorData& record : Data().GeneratorsData) {
            // Unlocked decides, not Active, so a building whose income a test has switched off is
            // still listed.
            if (record.Unlocked) {
                ids.push_back(record.ID);
            }
        }
        return ids;
    }
    // The screen rect of the model a building shows now.
    Rect ModelRect(int id) {
        const std::vector<const SceneSprite*> sprites = DrawnSprites(*Building(id).FindChild("Models"));
        // One sprite is expected because the tier models replace one another. Two drawn at once
        // would make "the model" ambiguous for all the rectangle checks built on this helper.
        EXPECT_EQ(sprites.size(), 1u);
        return TheCamera().SpriteRect(*sprites.front());
    }
};

TEST_F(TownTest, EveryVisiblePartOfABuildingOpensThatBuildingAndTheGrassInFrontNothing) {
    BuildTown(30, 3);
    Input& input = *Input::Find(world());
    // The nearest buildings stand in front of the row behind: each point of a model opens the
    // building drawn on top there, which is the nearest one whose model covers the point.
    std::vector<int> ids;
    for (const GeneratorData& record : Data().GeneratorsData) {
        if (record.Unlocked) {
            ids.push_back(record.ID);
        }
    }
    // Works out the expected building from depth alone, independently of the input code under
    // test. Smaller Z is nearer: if models at Z 2 and Z 5 both cover the point, the one at 2 wins.
    // The -1 for no match does not come up below, because each point is taken from inside the
    // model of a building that is in the list.
    const auto topmostAt = [&](float x, float y) {
        int best = -1;
        float bestZ = 0.0f;
        for (int id : ids) {
            const float z = ScenePosition(Building(id)).Z;
            if (ModelRect(id).Contains(x, y) && (best < 0 || z < bestZ)) {
                best = id;
                bestZ = z;
            }
        }
        return best;
    };
    int checked = 0;
    for (int id : {TeaStall, 2, 3, 4}) {
        const Rect model = ModelRect(id);
        struct Spot {
            float U;
            float V;
        };
        // The roof, the walls left and right, the door and the plot's front corner.
        for (const Spot spot :
             {Spot{0.5f, 0.1f}, Spot{0.2f, 0.5f}, Spot{0.8f, 0.5f}, Spot{0.5f, 0.75f}, Spot{0.5f, 0.97f}}) {
            // U and V are fractions of the model's rectangle, measured from its top left. For a
            // model at (100, 300) sized 200 by 100, the roof spot {0.5, 0.1} becomes (200, 310).
            const float x = model.X + model.Width * spot.U;
            const float y = model.Y + model.Height * spot.V;
            const int expected = topmostAt(x, y);
            SceneTappable* hit = input.TappableAt(x, y);
            // This has to be an ASSERT, because the next line dereferences the hit.
            ASSERT_NE(hit, nullptr) << "building " << id << " at " << spot.U << ", " << spot.V;
            EXPECT_EQ(&hit->gameObject(), &Building(expected))
                << "building " << id << " at " << spot.U << ", " << spot.V;
            // Counts the spots that belong to the building they were taken from. Without it the
            // test could pass with the four models almost wholly hidden behind others.
            checked += expected == id ? 1 : 0;
        }
    }
    // Four buildings with five spots each make 20 points, so at least 12 of 20 must reach their
    // own building.
    EXPECT_GE(checked, 12) << "most of each model is its own";
    // Just below the front building's picture lies grass: nothing opens.
    const Rect front = ModelRect(TeaStall);
    EXPECT_EQ(input.TappableAt(front.CenterX(), front.Bottom() + 8.0f), nullptr);

    // A real tap on the top of the tea stall's roof opens the tea stall, not the building behind.
    input.Tap(front.CenterX(), front.Y + front.Height * 0.15f);
    ASSERT_TRUE(Shown("GeneratorPanel"));
    EXPECT_EQ(Text("GeneratorPanelCardTitle"), Record(TeaStall).Name);
}

TEST_F(TownTest, WhereAPictureIsSeeThroughTheTapReachesWhatIsBehindIt) {
    BuildTown(30, 3);
    Input& input = *Input::Find(world());
    const SceneSprite& front = *DrawnSprites(*Building(TeaStall).FindChild("Models")).front();
    const Rect model = ModelRect(TeaStall);
    // The drawing backend notes where pictures are opaque; here only the lower half is.
    PictureShapes::Mask lowerHalf;
    lowerHalf.Width = 4;
    lowerHalf.Height = 4;
    // The mask reads row by row from the top: the first eight cells are the two clear rows, the
    // last eight the two opaque ones. The probe at 0.1 of the height falls in the clear half and
    // the one at 0.75 in the opaque half.
    lowerHalf.Opaque = {false, false, false, false, false, false, false, false,
                        true,  true,  true,  true,  true,  true,  true,  true};
    // The shape is filed under the sprite's name rather than under this building, so it applies
    // wherever the same picture is looked up.
    PictureShapes::Record(front.Sprite, lowerHalf);
    ASSERT_TRUE(PictureShapes::Has(front.Sprite));
    // The building behind shows through the top of the picture and takes the tap there.
    const float x = model.CenterX();
    const float y = model.Y + model.Height * 0.1f;
    SceneTappable* behind = input.TappableAt(x, y);
    EXPECT_NE(behind, Building(TeaStall).GetComponent<SceneTappable>());
    EXPECT_EQ(input.TappableAt(x, model.Y + model.Height * 0.75f),
              Building(TeaStall).GetComponent<SceneTappable>());
    // Clearing serves two ends: it sets up the last check, where the same point must hit the tea
    // stall again, and it keeps the mask out of later tests.
    PictureShapes::Clear();
    EXPECT_EQ(input.TappableAt(x, y), Building(TeaStall).GetComponent<SceneTappable>())
        << "without a shape, the rect";
}

TEST_F(TownTest, TheMarkerStandsOnItsOwnRoof) {
    BuildTown(30, 3);
    // The marker is only expected once there is plenty of gold and frames have run, hence the
    // balance and the refresh before it is looked up.
    Manager<EconomyManager>().AddResource(Gold, 1e12);
    Refresh();
    const Rect model = ModelRect(TeaStall);
    GameObject& marker = *Building(TeaStall).FindChild("Action Marker");
    ASSERT_TRUE(marker.ActiveInHierarchy());
    const Rect drawn = TheCamera().SpriteRect(*marker.GetComponent<SceneSprite>());
    // On the roof, inside the picture: above it lies the building behind.
    EXPECT_GE(drawn.Y, model.Y) << "the marker sits on the picture's top";
    // With the model's top at 200 and a height of 100, the marker has to lie between 200 and 235,
    // in the upper 35 percent of the picture.
    EXPECT_LE(drawn.Bottom(), model.Y + 0.35f * model.Height);
    EXPECT_GT(drawn.CenterX(), model.X);
    EXPECT_LT(drawn.CenterX(), model.Right());

    // A small picture leaves the top of its rect clear: the marker comes down onto what is drawn.
    PictureShapes::Mask lowerHalf;
    lowerHalf.Width = 2;
    lowerHalf.Height = 2;
    lowerHalf.Opaque = {false, false, true, true};
    PictureShapes::Record(DrawnSprites(*Building(TeaStall).FindChild("Models")).front()->Sprite, lowerHalf);
    // The marker is placed while frames run, so the new shape has no effect on the drawn rectangle
    // before this refresh.
    Refresh();
    const Rect lowered = TheCamera().SpriteRect(*marker.GetComponent<SceneSprite>());
    PictureShapes::Clear();
    // Half of the picture is clear now, so the permitted band moves down. For a top at 200 and a
    // height of 100 the marker must start at 250 or lower and end by 280.
    EXPECT_GE(lowered.Y, model.Y + 0.5f * model.Height) << "on the drawn roof, not over the plot behind";
    EXPECT_LE(lowered.Bottom(), model.Y + 0.8f * model.Height);
}

TEST_F(TownTest, EveryMarkerStandsOnItsOwnBuildingAndTappingItOrThePlotOpensThatBuilding) {
    BuildTown(100, 3);
    // The data must hold no building that opens above level 100, otherwise the loops below would
    // silently pass over it.
    ASSERT_EQ(BuiltIds().size(), Data().GeneratorsData.size()) << "all twelve built";
    Manager<EconomyManager>().AddResource(Gold, 1e30);
    Refresh();
    Input& input = *Input::Find(world());
    struct View {
        float X;
        float Z;
    };
    // The starting view and four spots at the edges of the camera's range. The projection shifts
    // with the view, so a marker that fits its strip from the middle might leave it from a corner.
    for (const View view :
         {View{TownLayout::StartX, TownLayout::StartZ}, View{TownLayout::MinX, TownLayout::MinZ},
          View{TownLayout::MaxX, TownLayout::MinZ}, View{TownLayout::MinX, 1.5f},
          View{TownLayout::MaxX, TownLayout::MaxZ}}) {
        LookAt(view.X, view.Z);
        for (int id : BuiltIds()) {
            SCOPED_TRACE("building " + std::to_string(id) + " seen from " + std::to_string(view.X) + ", " +
                         std::to_string(view.Z));
            GameObject& marker = *Building(id).FindChild("Action Marker");
            ASSERT_TRUE(marker.ActiveInHierarchy());
            const Rect drawn = DrawnRect(marker);
            // The strip is used rather than the whole model because the part below the ground line
            // may be covered by the building in front.
            EXPECT_TRUE(Inside(drawn, OwnStrip(id))) << "the marker lies over its own picture";
            const SceneTappable* own = Building(id).GetComponent<SceneTappable>();
            // A tap on the marker counts as a tap on the building, so the hit expected is the
            // building's own tappable and not one on the marker.
            EXPECT_EQ(input.TappableAt(drawn.CenterX(), drawn.CenterY()), own) << "the marker";
            // The plot: just over the building's ground line.
            Vector3 plot = ScenePosition(Building(id));
            // The small lift moves the point just above the ground line. On the line itself it
            // would sit on the border with the picture in front, where rounding could decide the
            // hit.
            plot.Y += 0.03f;
            const Camera::Point spot = TheCamera().ToCanvas(plot);
            EXPECT_EQ(input.TappableAt(spot.X, spot.Y), own) << "the plot";
        }
    }

    // At rest, real taps where the town is not under the bars.
    LookAt(TownLayout::StartX, TownLayout::StartZ);
    // Under the top bar lies the next-goal line.
    const float top = UIStyle::TopInset + UIStyle::TopBarHeight + 180.0f;
    // The canvas runs downward, so the bottom bar's upper edge is the canvas height less the inset
    // and the bar. Points outside the range from top to bottom are skipped, because there a tap
    // would meet interface instead of town.
    const float bottom = Canvas::Height - UIStyle::BottomInset - UIStyle::BottomBarHeight;
    int tapped = 0;
    for (int id : BuiltIds()) {
        const Rect marker = DrawnRect(*Building(id).FindChild("Action Marker"));
        Vector3 plot = ScenePosition(Building(id));
        plot.Y += 0.03f;
        const Camera::Point ground = TheCamera().ToCanvas(plot);
        for (const Camera::Point point : {Camera::Point{marker.CenterX(), marker.CenterY()}, ground}) {
            if (point.Y < top || point.Y > bottom) {
                continue;
            }
            SCOPED_TRACE("building " + std::to_string(id) + " at " + std::to_string(point.Y));
            input.Tap(point.X, point.Y);
            ASSERT_TRUE(Shown("GeneratorPanel"));
            EXPECT_EQ(Text("GeneratorPanelCardTitle"), Record(id).Name);
            // Closing the panel each time means the next Shown check proves that the next tap
            // opened it.
            ASSERT_TRUE(Input::PressButton(world(), "GeneratorPanelClose"));
            ++tapped;
        }
    }
    // Guards against a loop that skips nearly everything. Each building offers two points, so ten
    // taps are the least that five buildings wholly in view would give.
    EXPECT_GE(tapped, 10) << "the first rows are in view";
}

TEST_F(TownTest, FloatingEarningsNeverCoverATimerABubbleOrAMarkerAndStayOnTheirBuilding) {
    BuildTown(100, 3);
    Manager<EconomyManager>().AddResource(Gold, 1e30);
    // A busy late town: two tier upgrades running, one of them beside a full bolt store.
    for (int id : {2, Workshop}) {
        // The upgrade is put straight into its running state from tick 0, without going through
        // the panel or paying, so the timers are up while the texts rise.
        Record(id).BeingUpgraded = true;
        Record(id).CurrentUpgradeTicks = 0;
    }
    Record(Workshop).StoredResources[Bolt] = 5.0;
    // Some pictures small, their top half clear, as the drawing backend finds them.
    PictureShapes::Mask lowerHalf;
    lowerHalf.Width = 2;
    lowerHalf.Height = 2;
    lowerHalf.Opaque = {false, false, true, true};
    // The shapes are recorded before the refresh, so markers, timers and texts are placed with
    // them in mind from the first frame checked.
    for (int id : {1, 4, 5, 8}) {
        PictureShapes::Record(DrawnSprites(*Building(id).FindChild("Models")).front()->Sprite, lowerHalf);
    }
    Refresh();
    ASSERT_TRUE(Building(Workshop).FindChild("Stored Bubble")->ActiveInHierarchy());
    int texts = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // One short frame at a time, 6 seconds in all, so texts are checked along their whole way
        // up and not only where they start and end.
        RunFrames(1, 0.1f);
        for (int id : BuiltIds()) {
            SCOPED_TRACE("building " + std::to_string(id) + " frame " + std::to_string(frame));
            const Rect strip = OwnStrip(id);
            const std::vector<std::pair<std::string, Rect>> overlays = Overlays(id);
            for (const auto& [part, rect] : overlays) {
                EXPECT_TRUE(Inside(rect, strip)) << part << " off its building";
            }
            for (const Rect& text : FloatingTexts(id)) {
                ++texts;
                // Texts are held to the strip vertically only. They may stick out sideways, which
                // is why they are compared below with the overlays of the neighbours too.
                EXPECT_GE(text.Y, strip.Y - 1.0f) << "a text rose off its building";
                EXPECT_LE(text.Bottom(), strip.Bottom() + 1.0f);
                // A text is tested against the overlays of all built buildings, its own included,
                // since a rising text can reach the marker or timer of another one.
                for (int other : BuiltIds()) {
                    for (const auto& [part, rect] : Overlays(other)) {
                        EXPECT_FALSE(Overlap(text, rect))
                            << "covers the " << part << " of building " << other;
                    }
                }
            }
        }
    }
    PictureShapes::Clear();
    // This counts sightings, not separate texts: one label visible for ten frames adds ten. It
    // makes sure the overlap checks had something to check.
    EXPECT_GT(texts, 100) << "the town earned while it was watched";
}

TEST_F(TownTest, TheRoundButtonsCoverNoPlotAtRestAndEveryPlotCanBeSeenClearOfThem) {
    BuildTown(100, 3);
    std::vector<Rect> buttons;
    for (const char* name :
         {"AchivementsButtonEntry", "TimeSkipButtonEntry", "DailyRewardsButtonEntry", "HeroesSideButton"}) {
        ASSERT_TRUE(Shown(name)) << name;
        // The rectangles are taken once, before the camera moves. The buttons sit on the canvas,
        // so a change of view does not shift them.
        buttons.push_back(Widget<RectTransform>(name).CanvasRect());
    }
    std::vector<GameObject*> plots;
    for (GameObject* child : Object("Town").Children()) {
        plots.push_back(child);
    }
    // Two plots to a row. The town's children must therefore be plots and nothing else; any other
    // object parented there would be measured as one and break the count.
    ASSERT_EQ(plots.size(), static_cast<std::size_t>(TownLayout::Rows * 2));
    const auto plotRect = [&](GameObject& plot) {
        // Plots with a building are measured by the model it shows, while the rest have no
        // generator component and are measured by their own sprite.
        if (auto* building = plot.GetComponent<UIGeneratorObject>()) {
            return ModelRect(building->ID);
        }
        return DrawnRect(plot);
    };
    const float top = UIStyle::TopInset + UIStyle::TopBarHeight;
    const float bottom = Canvas::Height - UIStyle::BottomInset - UIStyle::BottomBarHeight;
    for (GameObject* plot : plots) {
        SCOPED_TRACE(plot->Name());
        // The search below leaves the camera somewhere else in the valley, so each plot starts
        // again from the resting view.
        LookAt(TownLayout::StartX, TownLayout::StartZ);
        for (const Rect& button : buttons) {
            EXPECT_FALSE(Overlap(plotRect(*plot), button)) << "covered at rest";
        }
        // Somewhere along the valley the whole plot shows between the bars, clear of the buttons.
        bool seen = false;
        // Steps through the valley until one view fits. The small tolerance on the end keeps
        // accumulated float rounding from dropping a last step that should land on MaxZ.
        for (float z = TownLayout::MinZ; z <= TownLayout::MaxZ + 1e-3f && !seen; z += 0.05f) {
            LookAt(TownLayout::StartX, z);
            const Rect rect = plotRect(*plot);
            seen = rect.Y >= top && rect.Bottom() <= bottom &&
                   std::none_of(buttons.begin(), buttons.end(),
                                [&](const Rect& button) { return Overlap(rect, button); });
        }
        EXPECT_TRUE(seen);
    }
}

TEST_F(TownTest, StoredBoltsShowABubbleThatCollectsThemIntoTheBalance) {
    BuildTown(30, 2);
    GeneratorData& workshop = Record(Workshop);
    ASSERT_TRUE(workshop.StoreGeneratedAmount);
    GameObject& bubble = *Building(Workshop).FindChild("Stored Bubble");
    EXPECT_FALSE(bubble.ActiveInHierarchy()) << "an empty store shows no bubble";
    workshop.StoredResources[Bolt] = 4.0;
    Refresh();
    ASSERT_TRUE(bubble.ActiveInHierarchy());
    EXPECT_EQ(bubble.GetComponent<SceneSprite>()->Sprite, "art/town/bubble_bolts");
    // One above the capacity for the current level, so the store counts as full whatever that
    // capacity is.
    workshop.StoredResources[Bolt] = workshop.StorageForLevel(Bolt, workshop.CurrentLevel) + 1.0;
    Refresh();
    EXPECT_EQ(bubble.GetComponent<SceneSprite>()->Sprite, "art/town/bubble_bolts_full");
    // The amount goes back to 4 before the tap, which must pay out what the record holds at that
    // moment. No frames are run in between.
    workshop.StoredResources[Bolt] = 4.0;

    // The player taps the bubble where it is drawn.
    const Rect drawn = TheCamera().SpriteRect(*bubble.GetComponent<SceneSprite>());
    // Read right before the tap, so that the comparison sees only the collected bolts. The same
    // figure serves the panel check further down.
    const double before = Manager<EconomyManager>().Resource(Bolt);
    Input::Find(world())->Tap(drawn.CenterX(), drawn.CenterY());
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Bolt), before + 4.0);
    EXPECT_EQ(workshop.StoredResources[Bolt], 0.0);
    EXPECT_FALSE(Shown("GeneratorPanel")) << "the bubble's tap is not the building's";
    // No frame is run between the tap and this check, so collecting has to hide the bubble by
    // itself and not wait for the next update.
    EXPECT_FALSE(bubble.ActiveInHierarchy());
    RunFrames(1, 0.1f);
    EXPECT_GT(UIFlyingIcons::Instance->Flying(), 0) << "the bolts fly to the top bar";
    // Together with the frame before, the icons get 1.1 seconds to arrive and disappear.
    RunFrames(10, 0.1f);
    EXPECT_EQ(UIFlyingIcons::Instance->Flying(), 0);

    // The panel shows what the workshop makes and collects its store too.
    workshop.StoredResources[Bolt] = 2.0;
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building " + std::to_string(Workshop)));
    ASSERT_TRUE(Shown("GeneratorPanel"));
    const double capacity = workshop.StorageForLevel(Bolt, workshop.CurrentLevel);
    EXPECT_EQ(Text("MaxCapacity"), "Stored bolts: 2 / " + TextFormatter::ToString(capacity));
    // Bolts are not money, so the rate must carry no dollar sign.
    EXPECT_EQ(Text("EarningsRate").find('$'), std::string::npos) << Text("EarningsRate");
    EXPECT_EQ(Widget<Image>("ResourceIcon").Sprite, "art/icons/bolts");
    EXPECT_EQ(Text("GeneratorDescription"), workshop.Description);
    ASSERT_TRUE(Input::PressButton(world(), "CollectButton"));
    // The 4 from the bubble and the 2 from the panel add up to 6 over the first reading.
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Bolt), before + 6.0);
    EXPECT_FALSE(Widget<Button>("CollectButton").Interactable) << "nothing left to collect";
}

TEST_F(TownTest, BulkBuyingBuysTheLevelsOneByOneForTheirSummedPrice) {
    BuildTown(1, 1);
    GeneratorData& stall = Record(TeaStall);
    stall.CurrentLevel = 10; // tier 1 ends at level 10: fifteen levels to go to tier 2's 25
    stall.CurrentTier = 2;
    // No income while the balance is counted.
    for (GeneratorData& record : Data().GeneratorsData) {
        record.Active = false;
    }
    int levelUps = 0;
    // The handler writes to a local by reference, so the event must not be raised once this test
    // body has ended.
    Manager<GeneratorsManager>().OnLevelUp.Subscribe([&levelUps](int) { ++levelUps; });
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));

    struct Case {
        const char* Toggle;
        int Levels;
    };
    // The cases build on each other: ten levels lead from 10 to 20, three more to 23, and the last
    // two to 25, where the tier ends. In another order the expected counts would no longer hold.
    for (const Case& test : {Case{"BulkBuy x10", 10}, Case{"BulkBuy Max", 3}, Case{"BulkBuy To tier", 2}}) {
        SCOPED_TRACE(test.Toggle);
        ASSERT_TRUE(Input::PressButton(world(), test.Toggle));
        // Taken before the purchase, because the price depends on the level the stall has now.
        const std::vector<double> price = stall.UpgradeCostForLevels(test.Levels);
        // Max buys what the gold pays for: exactly three levels here.
        Manager<EconomyManager>().AddResource(Gold, price[Gold] - Manager<EconomyManager>().Resource(Gold) +
                                                        (test.Levels == 3 ? 0.5 : 0.0));
        Refresh();
        if (std::string(test.Toggle) == "BulkBuy To tier") {
            EXPECT_EQ(Text("BuyPointCaptionLevels"), "2 levels");
        }
        EXPECT_EQ(Text("UpgradeCost"), TextFormatter::ToCurrency(price[Gold]));
        const int level = stall.CurrentLevel;
        // Reset for each case, so the count compared below belongs to this press alone.
        levelUps = 0;
        ASSERT_TRUE(Input::PressButton(world(), "BuyPointButton"));
        EXPECT_EQ(stall.CurrentLevel, level + test.Levels);
        EXPECT_EQ(levelUps, test.Levels) << "each level raises its own event";
        // The price is a sum of doubles, so the remainder is compared with a tolerance and not
        // exactly.
        EXPECT_NEAR(Manager<EconomyManager>().Resource(Gold), test.Levels == 3 ? 0.5 : 0.0, 1e-6);
    }
    EXPECT_EQ(stall.CurrentLevel, 25);
    EXPECT_EQ(Text("UpgradePoints"), "New Tier!");
    EXPECT_FALSE(Shown("BulkBuy")) << "the tier upgrade has no use for the toggles";

    // Ten levels the gold does not cover: the summed price shows and the button waits.
    stall.CurrentTier = 3;
    Refresh();
    ASSERT_TRUE(Input::PressButton(world(), "BulkBuy x10"));
    Refresh();
    EXPECT_FALSE(Widget<Button>("BuyPointButton").Interactable);
    // The choice lasts for the session, across closing and opening the panel.
    ASSERT_TRUE(Input::PressButton(world(), "GeneratorPanelClose"));
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    EXPECT_EQ(UIBulkBuy::Current(), UIBulkBuy::Mode::Ten);
    EXPECT_EQ(Text("BuyPointCaptionLevels"), "10 levels");
}

// Every text shown on screen under `object`.
void ShownTexts(const GameObject& object, std::vector<std::string>& texts) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Label* label = object.GetComponent<Label>()) {
        texts.push_back(label->Text);
    }
    for (const GameObject* child : object.Children()) {
        ShownTexts(*child, texts);
    }
}

TEST_F(TownTest, ALevelPastWhatTheGameCanCountReadsMaxAndCannotBeBought) {
    BuildTown(1, 1);
    // Past the last tier and so far up that both the price and the output have overflowed, with
    // a balance that has overflowed too.
    GeneratorData& stall = Record(TeaStall);
    // Tier numbers run up to the number of entries in the tier list, so the list's size stands for
    // the end of the tiers and no tier step gets in the way of the price.
    stall.CurrentTier = static_cast<int>(stall.LevelsForTier.size());
    // Finds the first level at which growth to that power no longer fits a float. For a growth of
    // 2 this is 128, since 2^127 is still finite. The factor must be greater than 1, otherwise the
    // loop would not end.
    const auto overflowsAt = [](float growth) {
        int level = 1;
        while (std::isfinite(powf(growth, static_cast<float>(level)))) {
            ++level;
        }
        return level;
    };
    const int level =
        std::max(overflowsAt(stall.CostMultipler), overflowsAt(stall.ResourceGenerationMultipler[0]));
    stall.CurrentLevel = level;
    Manager<EconomyManager>().AddResource(Gold, std::numeric_limits<double>::infinity());
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    Refresh();
    EXPECT_EQ(Text("UpgradeCost"), "MAX");
    EXPECT_FALSE(Widget<Button>("BuyPointButton").Interactable);
    // The press result is ignored on purpose: what counts is that the level is unchanged
    // afterwards.
    Input::PressButton(world(), "BuyPointButton");
    EXPECT_EQ(stall.CurrentLevel, level);
    EXPECT_EQ(Text("MoneyLabelValue"), "MAX");
    EXPECT_EQ(Text("ResourcesPerSecondText"), "MAX/s");
    std::vector<std::string> texts;
    for (const std::string& root : world().RootObjectNames()) {
        ShownTexts(*world().Find(root), texts);
    }
    for (const std::string& text : texts) {
        // This is a plain substring search, so a label shown in this state must not contain these
        // letters even within a word such as "info".
        for (const char* unreadable : {"inf", "Inf", "nan", "NaN"}) {
            EXPECT_EQ(text.find(unreadable), std::string::npos) << text;
        }
    }
}

TEST_F(TownTest, TheRatePreviewIsTheChangeThePlayerWillSee) {
    BuildTown(1, 1);
    GeneratorData& stall = Record(TeaStall);
    stall.CurrentLevel = 1;
    Manager<EconomyManager>().AddResource(Gold, 1e6);
    stall.CurrentTier = 2;
    stall.CurrentLevel = 10;
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    ASSERT_TRUE(Shown("BuyPointButton")) << Text("GeneratorPanelCardTitle");
    // Twelve single levels lead from 10 to 22, short of 25, where tier 2 ends and the button would
    // change to the tier step.
    for (int buy = 0; buy < 12; ++buy) {
        ASSERT_TRUE(Widget<Button>("BuyPointButton").Interactable)
            << stall.CurrentLevel << " " << Text("UpgradeCost");
        const std::string before = Text("EarningsRate");
        const std::string preview = Text("EarningsRateIncrease");
        ASSERT_TRUE(Input::PressButton(world(), "BuyPointButton"));
        Refresh();
        const std::string after = Text("EarningsRate");
        // "Earnings rate: $1.1/s": the number between the sign and the unit.
        const auto number = [](const std::string& text) {
            return std::stod(text.substr(text.find('$') + 1));
        };
        // The preview has to match the difference between the two displayed figures, not the
        // rounded raw gain. With one decimal, 1.14 rising to 1.26 reads 1.1 and then 1.3, so the
        // preview must say 0.2, although the raw gain of 0.12 would round to 0.1. The substr(2)
        // skips the two characters ahead of its number.
        EXPECT_NEAR(number(after) - number(before), std::stod(preview.substr(2)), 1e-9)
            << "level " << stall.CurrentLevel << ": " << before << " " << preview << " -> " << after;
    }
}

TEST_F(TownTest, BuildingAndTierPreviewsPromiseTheRateTheStepBringsAndSayHowLongItTakes) {
    BuildTown(30, 1);
    Manager<EconomyManager>().AddResource(Gold, 1e30);
    // No income from the others while the rates are read.
    for (GeneratorData& record : Data().GeneratorsData) {
        record.Active = record.ID == TeaStall || record.ID == 2;
    }
    struct Case {
        const char* Step;
        int Id;
        int Tier;
        const char* Caption;
        const char* Duration;
    };
    for (const Case& test : {Case{"construction", TeaStall, 0, "BUILD", "Builds in "},
                             Case{"second tier", TeaStall, 1, "UPGRADE", "Takes "},
                             Case{"fourth tier", 2, 3, "UPGRADE", "Takes "}}) {
        SCOPED_TRACE(test.Step);
        GeneratorData& record = Record(test.Id);
        record.CurrentTier = test.Tier;
        record.CurrentLevel = 0;
        // Searches upward from level 0 for the first level that allows the step, so the test does
        // not repeat the tier thresholds. It relies on such a level existing for the given tier.
        while (!record.CanBeUpgraded()) {
            record.CurrentLevel += 1;
        }
        Refresh();
        ASSERT_TRUE(Input::TapSceneObject(world(), "Building " + std::to_string(test.Id)));
        ASSERT_TRUE(Shown("UpgradeGeneratorButton"));
        EXPECT_EQ(Text("UpgradeGeneratorButtonLabel"), test.Caption);
        // Asked before the upgrade starts, so this is the full duration that the panel should
        // promise.
        const float duration = Manager<GeneratorsManager>().GetUpgradeTimeLeft(test.Id);
        EXPECT_EQ(Text("UpgradeDuration"), test.Duration + TextFormatter::ToTime(duration, false));
        const std::string before = Text("EarningsRate");
        const std::string preview = Text("EarningsRateIncrease");
        ASSERT_TRUE(Input::PressButton(world(), "UpgradeGeneratorButton"));
        // The wait is cut short: one tick before the end, the 2 seconds of frames below are enough
        // to finish through the normal path, whatever the real duration is.
        record.CurrentUpgradeTicks = record.UpgradeTickRequired() - 1;
        RunFrames(8, 0.25f);
        ASSERT_FALSE(record.BeingUpgraded);
        // The building is tapped again so that the panel is open on the finished tier when the new
        // rate is read.
        ASSERT_TRUE(Input::TapSceneObject(world(), "Building " + std::to_string(test.Id)));
        const std::string after = Text("EarningsRate");
        const auto number = [](const std::string& text) {
            return std::stod(text.substr(text.find('$') + 1));
        };
        EXPECT_NEAR(number(after) - number(before), std::stod(preview.substr(2)), 1e-9)
            << before << " " << preview << " -> " << after;
        // Without this the comparison above would also pass if the step brought nothing and the
        // preview said zero.
        EXPECT_GT(number(after), number(before));
        ASSERT_TRUE(Input::PressButton(world(), "GeneratorPanelClose"));
    }
}

TEST_F(TownTest, UpgradeRowsKeepEveryTextInItsOwnBoxAndSayWhatOpensNext) {
    // The sheet is opened on a fresh game, without BuildTown, because the teaser belongs to a
    // player below the first upgrade's level.
    ASSERT_TRUE(Input::PressButton(world(), "UpgradesButton"));
    Refresh();
    // Before the first upgrade opens the sheet says when it will.
    ASSERT_TRUE(Shown("UpgradesTeaser"));
    EXPECT_NE(Text("UpgradesTeaserText").find("level 4"), std::string::npos) << Text("UpgradesTeaserText");

    Data().PlayerData.Level = 60;
    Refresh();
    EXPECT_FALSE(Shown("UpgradesTeaser")) << "all open";
    for (std::size_t i = 0; i < Data().UpgradesData.size(); ++i) {
        const std::string bar = "Upgrade " + std::to_string(i);
        SCOPED_TRACE(bar);
        const auto rect = [&](const std::string& part) {
            return Object(bar + " " + part).GetComponent<RectTransform>()->CanvasRect();
        };
        const std::vector<Rect> boxes = {rect("Title"), rect("Description"), rect("Slider"), rect("Value"),
                                         rect("Button")};
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            // Starting at a + 1 compares each pair once and no box with itself: five boxes make
            // ten pairs.
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // One clear side is enough for two boxes to be apart, and touching edges are
                // allowed.
                const bool apart = boxes[a].Right() <= boxes[b].X || boxes[b].Right() <= boxes[a].X ||
                                   boxes[a].Bottom() <= boxes[b].Y || boxes[b].Bottom() <= boxes[a].Y;
                EXPECT_TRUE(apart) << "boxes " << a << " and " << b << " overlap";
            }
        }
        const Rect card = Object(bar).GetComponent<RectTransform>()->CanvasRect();
        for (const Rect& box : boxes) {
            EXPECT_GE(box.X, card.X);
            EXPECT_LE(box.Right(), card.Right());
            EXPECT_LE(box.Bottom(), card.Bottom());
        }
        // A price with gold in it shows the gold beside the bolts.
        const UpgradesData& record = Data().UpgradesData[i];
        // The gold part must be hidden when the price has none, so both outcomes are compared with
        // the record.
        EXPECT_EQ(Shown(bar + " Gold"), record.CostPerLevel[Gold] > 0.0);
        if (record.CostPerLevel[Gold] > 0.0) {
            EXPECT_EQ(Text(bar + " Gold Cost"), TextFormatter::ToCurrency(record.CostPerLevel[Gold]));
        }
    }
}

TEST_F(TownTest, FiguresWalkToTheirPointsAndTakeANewOneAtTheNextRefresh) {
    auto& mover = *world().FindObjectOfType<RandomPointsMover>();
    const std::size_t firstGroup = mover.PointsGroups[0]->Points.size();
    EXPECT_EQ(mover.AvailablePoints.size(), firstGroup) << "level 0 walks only the first group";

    GameObject& figure = Object("Townsfolk 0");
    auto& agent = *figure.GetComponent<WalkingAgent>();
    // Exact float comparison fits here because a destination is expected to carry a point's own
    // coordinates. Height is left out.
    const auto isAvailable = [&mover](const Vector3& point) {
        return std::any_of(
            mover.AvailablePoints.begin(), mover.AvailablePoints.end(), [&point](GameObject* p) {
                return p->transform().Position.X == point.X && p->transform().Position.Z == point.Z;
            });
    };
    // The frames run the refresh clock too: a new target comes only once the old one is
    // within reach, and only at a refresh.
    std::vector<std::pair<float, float>> visited;
    float remaining = agent.RemainingDistance();
    Vector3 target = agent.Destination();
    // The limit of 6000 frames, 300 seconds of game time, keeps a figure that stops walking from
    // hanging the test. The size check after the loop then reports it.
    for (int frame = 0; frame < 6000 && visited.size() < 6; ++frame) {
        world().Step(0.05f);
        const Vector3 now = agent.Destination();
        if (now.X != target.X || now.Z != target.Z) {
            // The distance was measured at the end of the previous frame, and the figure may take
            // one more step before the refresh picks a new point. One step, speed times 0.05, is
            // therefore allowed on top of the arrival radius.
            EXPECT_LT(remaining, AgentMover::ArrivedWithin + agent.Speed * 0.05f);
            EXPECT_TRUE(isAvailable(now));
            visited.emplace_back(now.X, now.Z);
            target = now;
        }
        // Updated after the check, so the next frame compares against the distance to the old
        // target and not to one just chosen.
        remaining = agent.RemainingDistance();
    }
    ASSERT_EQ(visited.size(), 6u) << "it keeps walking";
    // unique only drops neighbouring duplicates, so the list is sorted first. Visits A B A C B A
    // become A A A B B C and leave three places, which is enough for more than 2.
    std::sort(visited.begin(), visited.end());
    EXPECT_GT(std::unique(visited.begin(), visited.end()) - visited.begin(), 2) << "it goes places";

    // Without a refresh a figure that has arrived stays put.
    AgentMover& walker = *figure.GetComponent<AgentMover>();
    for (int frame = 0; frame < 4000 && agent.RemainingDistance() > 0.0f; ++frame) {
        // Updating the agent alone leaves the refresh clock standing, so no new target can replace
        // the one it is walking to.
        agent.Update(0.05f);
    }
    const Vector3 arrived = agent.Destination();
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_FLOAT_EQ(figure.transform().Position.X, arrived.X);
    EXPECT_FLOAT_EQ(figure.transform().Position.Z, arrived.Z);
    // Called by hand in place of the clock: from here on the figure may have a new destination,
    // which must again be one of the available points.
    walker.OnRefresh();
    EXPECT_TRUE(isAvailable(agent.Destination()));

    // A level-up that reaches a group's level adds its points at once.
    Data().PlayerData.Level = mover.PointsGroups[1]->ShowOnLevel;
    // The new level is in the player data before the event is raised, and no frame follows, so the
    // points must be added by the event itself.
    UIPlayerController::Instance->CallLeveledUp(Data().PlayerData.Level);
    EXPECT_EQ(mover.AvailablePoints.size(), firstGroup + mover.PointsGroups[1]->Points.size());
}

TEST_F(TownTest, ScenerySwitchesAtTheLevels) {
    auto& displayer = *world().FindObjectOfType<SceneLevelDisplayer>();
    // The bench keeps the fountain's place until level 8 (entry 0 on, entry 8 off).
    GameObject* bench = displayer.SceneLevelObjects[8].ObjectsOff.front();
    GameObject* fountain = displayer.SceneLevelObjects[8].ObjectsOn.back();
    const std::vector<GameObject*>& fromTheStart = displayer.SceneLevelObjects[0].ObjectsOn;
    ASSERT_NE(std::find(fromTheStart.begin(), fromTheStart.end(), bench), fromTheStart.end());
    EXPECT_EQ(fountain->GetComponent<SceneSprite>()->Sprite, "art/town/fountain");
    // Returns bench and fountain as a pair, so a level at which both or neither stand fails in a
    // single comparison. ActiveSelf reads each object's own switch, whatever its parents do.
    const auto shownAt = [&](int level) {
        Data().PlayerData.Level = level;
        Refresh();
        return std::make_pair(bench->ActiveSelf(), fountain->ActiveSelf());
    };
    EXPECT_EQ(shownAt(0), std::make_pair(true, false));
    EXPECT_EQ(shownAt(7), std::make_pair(true, false));
    EXPECT_EQ(shownAt(8), std::make_pair(false, true));
    EXPECT_EQ(shownAt(30), std::make_pair(false, true));
    // The figures arrive with the levels too.
    EXPECT_TRUE(Object("Townsfolk 9").ActiveSelf());
    // Going back from 30 to 2 must undo the switches too, so the scene has to follow the current
    // level and not merely add to what is shown.
    EXPECT_EQ(shownAt(2).second, false);
    EXPECT_FALSE(Object("Townsfolk 9").ActiveSelf());
}

TEST(SceneLevelDisplayerRules, AnEntryAboveTheLevelLeavesItsOffListAlone) {
    World world;
    GameObject& root = world.CreateGameObject("Root");
    auto& displayer = root.AddComponent<SceneLevelDisplayer>();
    GameObject& both = world.CreateGameObject("On at 3, off at 7");
    GameObject& offOnly = world.CreateGameObject("Off at 5");
    both.SetActive(false);
    // The index of an entry is its level, so eight entries cover levels 0 to 7. Level 9 in the
    // loop lies beyond the list and must still work.
    displayer.SceneLevelObjects.resize(8);
    displayer.SceneLevelObjects[3].ObjectsOn = {&both};
    displayer.SceneLevelObjects[7].ObjectsOff = {&both};
    displayer.SceneLevelObjects[5].ObjectsOff = {&offOnly};
    for (int level : {2, 3, 4, 5, 6, 7, 9}) {
        // Nothing in the entries switches this object on, so it is set again before each level. It
        // then shows whether the call turned it off: at 4 it stays on, at 5 it goes off. The other
        // object keeps its state from level to level.
        offOnly.SetActive(true);
        displayer.ShowForLevel(level);
        EXPECT_EQ(both.ActiveSelf(), level >= 3 && level < 7) << level;
        EXPECT_EQ(offOnly.ActiveSelf(), level < 5) << level;
    }
}

TEST(ObjectScallerRules, BreathesBetweenItsBoundsPausingAFrameAtEachTurn) {
    World world;
    GameObject& object = world.CreateGameObject("Flowers");
    auto& scaller = object.AddComponent<ObjectScaller>();
    scaller.MinScale = 0.9f;
    scaller.MaxScale = 1.1f;
    // A reference to the live scale, so the test can place the object exactly on a bound instead
    // of stepping there through rounding.
    float& scale = object.transform().Scale.Y;
    scaller.Update(0.2f);
    EXPECT_FLOAT_EQ(scale, 0.95f) << "shrinks first";
    scale = 0.9f;
    // On the bound the update only flips the direction and leaves the scale alone. The next update
    // of 0.2 seconds moves it by 0.05, from 0.9 to 0.95.
    scaller.Update(0.2f);
    EXPECT_FLOAT_EQ(scale, 0.9f) << "turns without moving";
    EXPECT_TRUE(scaller.growing);
    scaller.Update(0.2f);
    EXPECT_FLOAT_EQ(scale, 0.95f);
    scale = 1.1f;
    // The upper bound mirrors the lower one: the direction flips to shrinking and the scale stays
    // at 1.1 for this update.
    scaller.Update(0.2f);
    EXPECT_FALSE(scaller.growing);
    EXPECT_FLOAT_EQ(scale, 1.1f);
}

} // namespace
