#include "app/CommandLine.h"
#include "support/CatalogueFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto options =
        ParseCommandLine({"--headless", "--seconds", "90.5", "--save-dir", "saves", "--data", "content",
                          "--new-game", "--test-mode", "--autoplay", "--seed", "7", "--report-saves"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->Headless);
    EXPECT_EQ(options->Seconds, 90.5);
    EXPECT_EQ(options->SaveFolder, "saves");
    EXPECT_EQ(options->DataFolder, "content");
    EXPECT_TRUE(options->NewGame && options->TestMode && options->Autoplay && options->ReportSaves);
    EXPECT_EQ(options->Seed, 7u);
}

TEST(CommandLine, ReadsAProfileAndACustomSchedule) {
    std::string error;
    const auto engaged =
        ParseCommandLine({"--profile", "engaged", "--days", "30", "--stats-out", "out"}, error);
    ASSERT_TRUE(engaged) << error;
    EXPECT_TRUE(engaged->PlaysSchedule());
    EXPECT_EQ(engaged->Profile, "engaged");
    EXPECT_EQ(engaged->Days, 30.0);
    EXPECT_EQ(engaged->StatsFolder, "out");
    const auto custom = ParseCommandLine({"--session-minutes", "5", "--gap-minutes", "55"}, error);
    ASSERT_TRUE(custom) << error;
    EXPECT_EQ(custom->SessionMinutes, 5.0);
    EXPECT_EQ(custom->GapMinutes, 55.0);
    EXPECT_FALSE(ParseCommandLine({"--headless"}, error)->PlaysSchedule());
}

TEST(CommandLine, CheckContentTakesAnOptionalFolder) {
    std::string error;
    EXPECT_EQ(ParseCommandLine({"--check-content", "data"}, error)->CheckFolder, "data");
    const auto builtIn = ParseCommandLine({"--check-content"}, error);
    EXPECT_TRUE(builtIn->CheckContent);
    EXPECT_TRUE(builtIn->CheckFolder.empty());
}

TEST(CommandLine, RefusesBadArgumentsWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds"},
        {"--seconds", "soon"},
        {"--seconds", "-5"},
        {"--seconds", "inf"},
        {"--save-dir"},
        {"--seed", "x"},
        {"--frobnicate"},
        {"--save-dir", "--headless"},
        {"--profile", "hardcore"},
        {"--profile", "engaged", "--days", "0"},
        {"--days", "3"},
        {"--stats-out", "out"},
        {"--session-minutes", "10"},
        {"--session-minutes", "0", "--gap-minutes", "5"},
        {"--gap-minutes", "-1", "--session-minutes", "5"},
    };
    for (const auto& arguments : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
    }
}

// Runs the game's executable and returns its exit code and standard output.
int RunGame(const std::string& arguments, std::string& output) {
    const std::string command = std::string(QB_GAME_BINARY) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    output.clear();
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameExecutable, BadArgumentsExitWithTwo) {
    std::string output;
    EXPECT_EQ(RunGame("--no-such-option", output), 2);
    TempFolder folder;
    folder.Write("not-a-folder", "text");
    EXPECT_EQ(RunGame("--headless --seconds 1 --save-dir " + (folder / "not-a-folder").string(), output), 2);
}

// The content checks beyond loading run through the real command line: a catalogue that moves
// saved progress, or a text naming a building before it opens, is refused though the game would run.
TEST(GameExecutable, CheckContentRunsTheContentChecks) {
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* What;
        const char* File;
        std::function<void(Json&)> Change;
    };
    const std::vector<Case> cases = {
        {"a reordered saved array", "heroes.json",
         [](Json& j) { std::swap(j["HeroesData"][0], j["HeroesData"][1]); }},
        {"a level-up text naming a later building", "game.json",
         [](Json& j) { j["PlayerData"]["LevelUpTexts"][1] = "Level 2! The Bellflower Theatre waits."; }},
    };
    std::string output;
    CatalogueFolder shipped;
    EXPECT_EQ(RunGame("--check-content " + shipped.DataFolder(), output), 0) << output;
    for (const Case& test : cases) {
        CatalogueFolder folder;
        folder.Edit(test.File, test.Change);
        EXPECT_EQ(RunGame("--check-content " + folder.DataFolder(), output), 1) << test.What;
    }
}

TEST(GameExecutable, AHeadlessRunWhoseFinalSaveFailedExitsWithOne) {
    TempFolder folder;
    // A folder where the save file should be: every save fails.
    std::filesystem::create_directory(folder / "save.json");
    std::string output;
    EXPECT_EQ(RunGame("--headless --seconds 30 --save-dir " + folder.String(), output), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.json"));
}

TEST(GameExecutable, HeadlessRunSavesAndTheNextRunContinues) {
    TempFolder folder;
    std::string first;
    ASSERT_EQ(RunGame("--headless --autoplay --seconds 600 --seed 3 --save-dir " + folder.String(), first),
              0);
    EXPECT_NE(first.find("first level bought"), std::string::npos) << first;
    EXPECT_NE(first.find("player level 1"), std::string::npos) << first;
    // Ten minutes bring several coins, each picked up, and the first videos.
    EXPECT_NE(first.find(" pick-ups collected, "), std::string::npos) << first;
    EXPECT_EQ(first.find(" 0 rewarded videos watched"), std::string::npos) << first;
    EXPECT_EQ(first.find("autoplay: 0 pick-ups collected"), std::string::npos) << first;
    ASSERT_TRUE(folder.Exists("save.json"));
    std::string second;
    ASSERT_EQ(RunGame("--headless --seconds 1 --save-dir " + folder.String(), second), 0);
    // Both runs end on the same summary line for the level: the second one carried on.
    const auto levelLine = [](const std::string& text) { return text.substr(text.find("\nlevel "), 10); };
    EXPECT_EQ(levelLine(first), levelLine(second)) << second;
}

} // namespace
