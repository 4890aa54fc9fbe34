/*
 * Runs the game window's frame loop without a real display and checks what losing and regaining
 * focus does to it. The count of recorded frames tells whether something was drawn, and the
 * world's clock tells whether it was stepped. At the end the statistics are written to a file and
 * read back.
 */
#include "engine/sdl/GameWindow.h"
#include "engine/FrameStats.h"
#include "support/TempFolder.h"
#include "ui/InterfaceFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The real window on SDL's dummy display: its frame loop as the desktop and the browser run it.
class GameWindowTest : public InterfaceFixture {
protected:
    void SetUp() override {
        // Set before the window opens, because SDL picks its drivers from the environment when it
        // initialises. The last argument replaces a value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    TempFolder statsFolder;
};

TEST_F(GameWindowTest, UnseenTheWindowDrawsNothingAndTheTownStandsStillThenOnReturnItDrawsAtOnce) {
    WindowOptions options;
    options.FrameStatsFile = (statsFolder / "frames.csv").string();
    GameWindow window(options);
    ASSERT_TRUE(window.Open()) << window.Error();
    World& world = session->world();
    ASSERT_TRUE(window.Frame(world));
    ASSERT_NE(window.Stats(), nullptr);
    EXPECT_EQ(window.Stats()->Count(), 1u) << "the first frame is drawn at once";

    window.SetFocus(world, false);
    EXPECT_FALSE(window.Seen());
    const double time = world.Time();
    for (int frame = 0; frame < 5; ++frame) {
        // Frame still returns true while unseen: it skips the work but does not end the loop.
        ASSERT_TRUE(window.Frame(world));
    }
    EXPECT_EQ(window.Stats()->Count(), 1u) << "nothing is drawn while unseen";
    EXPECT_EQ(world.Time(), time) << "the world is not stepped while unseen";

    window.SetFocus(world, true);
    EXPECT_TRUE(window.Seen());
    ASSERT_TRUE(window.Frame(world));
    EXPECT_EQ(window.Stats()->Count(), 2u) << "back in view, a frame is drawn at once";

    ASSERT_TRUE(window.WriteFrameStats());
    const std::string written = statsFolder.Read("frames.csv");
    // Searching backwards from position 0 can match only at the very start, so the file must open
    // with the header followed by the row of frame 1.
    EXPECT_EQ(written.rfind("frame,work_ms,draw_ms,present_ms,total_ms\n1,", 0), 0u) << written;
    EXPECT_NE(written.find("\n2,"), std::string::npos) << written;
    EXPECT_NE(written.find("# frames drawn: 2,"), std::string::npos) << written;
}

} // namespace
