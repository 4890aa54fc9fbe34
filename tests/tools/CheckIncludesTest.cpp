#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the include check on the checkout at `root`; returns its exit code, with what it said.
int CheckIncludes(const fs::path& root, std::string& output) {
    return RunCommand(std::string(QB_SOURCE_DIR) + "/tools/check-includes.sh '" + root.string() + "' 2>&1",
                      output);
}

// A copy of this checkout's sources and allowed edges, to plant includes in.
void CopyCheckout(const fs::path& to) {
    const fs::path source(QB_SOURCE_DIR);
    fs::copy(source / "src", to / "src", fs::copy_options::recursive);
    fs::create_directories(to / "tools");
    fs::copy_file(source / "tools/include-layers.txt", to / "tools/include-layers.txt");
}

// Appends an include of `header` (written in quotes, or as given when in angle brackets) to a
// file and returns the line it is on.
int Plant(const fs::path& file, const std::string& header) {
    int lines = 0;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            ++lines;
        }
    }
    std::ofstream(file, std::ios::app)
        << "#include " << (header[0] == '<' ? header : '"' + header + '"') << "\n";
    return lines + 1;
}

TEST(CheckIncludesTest, TheSourcesFollowTheLayers) {
    std::string output;
    EXPECT_EQ(CheckIncludes(QB_SOURCE_DIR, output), 0) << output;
}

TEST(CheckIncludesTest, AnIncludeAgainstTheLayersFailsNamingTheFileTheLineAndTheEdge) {
    struct Case {
        const char* File;
        const char* Header;
        const char* Edge;
    };
    const std::vector<Case> cases = {
        // Up from the floor of the game into the interface.
        {"core/EconomyManager.cpp", "ui/InterfaceScene.h", "core -> ui"},
        // The circle the pick-up spots once made: the interface sees the town through PickupSpot.
        {"ui/meta/UIResourceSpawningManager.cpp", "scene/ResourceSpawner.h", "ui -> scene"},
        // An exception for one file does not open the edge for its folder.
        {"core/EconomyManager.cpp", "heroes/QuestsManager.h", "core -> heroes"},
        // An exception for one header does not open its folder.
        {"rewards/IAPStore.cpp", "persistence/SaveJson.h", "rewards -> persistence"},
        // The game never reaches the SDL backend, however the include is written.
        {"generators/Generator.cpp", "<engine/sdl/GameWindow.h>", "generators -> engine/sdl"},
    };
    for (const Case& planted : cases) {
        TempFolder checkout;
        CopyCheckout(checkout.Path());
        const int line = Plant(checkout / ("src/" + std::string(planted.File)), planted.Header);
        std::string output;
        EXPECT_EQ(CheckIncludes(checkout.Path(), output), 1) << planted.File << "\n" << output;
        std::string header = planted.Header;
        if (header[0] == '<') {
            header = header.substr(1, header.size() - 2);
        }
        const std::string expected = "src/" + std::string(planted.File) + ":" + std::to_string(line) +
                                     ": includes \"" + header + "\": " + planted.Edge +
                                     " is not an allowed edge";
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
    }
}

TEST(CheckIncludesTest, AnAllowedExceptionPasses) {
    TempFolder checkout;
    CopyCheckout(checkout.Path());
    // Listed: the rewards keep dates in the shared date type.
    Plant(checkout / "src/rewards/IAPStore.cpp", "persistence/JsonDateTime.h");
    std::string output;
    EXPECT_EQ(CheckIncludes(checkout.Path(), output), 0) << output;
}

TEST(CheckIncludesTest, AnEdgeNoIncludeUsesIsNotedNotFailed) {
    TempFolder checkout;
    CopyCheckout(checkout.Path());
    std::ofstream(checkout / "tools/include-layers.txt", std::ios::app)
        << "core/EconomyManager.cpp -> heroes\n";
    std::string output;
    EXPECT_EQ(CheckIncludes(checkout.Path(), output), 0) << output;
    EXPECT_NE(
        output.find("note: core/EconomyManager.cpp -> heroes is allowed but no include uses it any more"),
        std::string::npos)
        << output;
}

} // namespace
