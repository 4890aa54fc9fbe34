#include "app/CommandLine.h"
#include "support/CatalogueFolder.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include "engine/SystemClock.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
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

TEST(CommandLine, AScheduleStartsAtAFixedLocalMomentUnlessTold) {
    std::string error;
    const auto fixed = ParseCommandLine({"--profile", "casual"}, error);
    ASSERT_TRUE(fixed) << error;
    EXPECT_EQ(fixed->Start, (LocalDateTime{2026, 3, 2, 9, 0}));
    const auto told = ParseCommandLine({"--profile", "casual", "--start", "2028-02-29T23:05"}, error);
    ASSERT_TRUE(told) << error;
    EXPECT_EQ(told->Start, (LocalDateTime{2028, 2, 29, 23, 5}));
    EXPECT_EQ(ParseCommandLine({"--headless", "--seconds", "315360000"}, error)->Seconds, 315360000.0);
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
        // More than the simulated clock can count.
        {"--seconds", "1e300"},
        {"--seconds", "1e19"},
        {"--seconds", "315360001"},
        {"--session-minutes", "1e300", "--gap-minutes", "5"},
        {"--gap-minutes", "1e300", "--session-minutes", "5"},
        {"--profile", "engaged", "--start", "2026-02-29T09:00"},
        {"--profile", "engaged", "--start", "2026-3-2T9:00"},
        {"--profile", "engaged", "--start", "2026-03-02 09:00"},
        {"--profile", "engaged", "--start", "2026-03-02T24:00"},
        {"--profile", "engaged", "--start", "2026-03-02T09:60"},
        {"--profile", "engaged", "--start", "2026-03-02T09:00:00"},
        {"--profile", "engaged", "--start", "1969-12-31T23:00"},
        {"--profile", "engaged", "--start", "+026-03-02T09:00"},
        {"--start", "2026-03-02T09:00"},
    };
    for (const auto& arguments : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
    }
}

// Runs the game's executable (in the given time zone, when one is given) and returns its exit
// code and standard output.
int RunGame(const std::string& arguments, std::string& output, const std::string& zone = "") {
    return RunCommand((zone.empty() ? "" : "TZ=" + zone + " ") + std::string(QB_GAME_BINARY) + " " +
                          arguments + " 2>/dev/null",
                      output);
}

TEST(GameExecutable, BadArgumentsExitWithTwo) {
    std::string output;
    EXPECT_EQ(RunGame("--no-such-option", output), 2);
    EXPECT_EQ(RunGame("--headless --seconds 1e300", output), 2);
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

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

DateTime SavedDate(const TempFolder& folder) {
    return DateTime{
        nlohmann::json::parse(ReadText(folder / "save.json"))["savedDate"]["value"].get<std::int64_t>()};
}

void DateSave(const TempFolder& folder, DateTime date) {
    auto save = nlohmann::json::parse(ReadText(folder / "save.json"));
    save["savedDate"]["value"] = date.FileTime;
    std::ofstream(folder / "save.json") << save.dump();
}

struct ProfileStartCase {
    std::string arguments;
    std::string zone;
    // The first session's start in UTC.
    DateTime start;
};

// A profile's first session starts at a local date and time (by default a fixed one, whatever
// the hour the run is started at), in the zone of the device on that date.
TEST(GameExecutable, AProfileStartsAtItsLocalStartTime) {
    const ProfileStartCase cases[] = {
        {"", "Asia/Kolkata", DateTime::FromUtcCalendar(2026, 3, 2, 3, 30)},
        {"--start 2026-07-15T21:30", "America/New_York", DateTime::FromUtcCalendar(2026, 7, 16, 1, 30)},
        {"--start 2026-12-31T23:59", "UTC", DateTime::FromUtcCalendar(2026, 12, 31, 23, 59)},
    };
    for (const ProfileStartCase& c : cases) {
        TempFolder folder;
        std::string output;
        ASSERT_EQ(
            RunGame("--profile casual --days 0.5 --seed 2 " + c.arguments + " --save-dir " + folder.String(),
                    output, c.zone),
            0)
            << output;
        // One session of three minutes, saved as it ends.
        EXPECT_NEAR(SavedDate(folder).SecondsSince(c.start), 180.0, 1.0) << c.zone << " " << c.arguments;
    }
}

// --new-game with a profile starts its first session anew, which the first session is anyway;
// the other sessions continue it.
TEST(GameExecutable, ANewGameProfileStillPlaysItsDays) {
    TempFolder asked;
    TempFolder plain;
    std::string output;
    ASSERT_EQ(RunGame("--profile engaged --days 1 --seed 4 --new-game --save-dir " + asked.String(), output),
              0);
    ASSERT_EQ(RunGame("--profile engaged --days 1 --seed 4 --save-dir " + plain.String(), output), 0);
    EXPECT_EQ(ReadText(asked / "save.json"), ReadText(plain / "save.json"));
}

struct HeadlessEndCase {
    // How long before the run the save it continues was made; none for a new game.
    std::optional<double> saveAge;
    double seconds;
    bool endsNow;
};

// A headless run's saves are dated on its simulated clock, so it ends at the real now: a window
// opened on its save afterwards sees the time away from then, and no wait lies in the future.
// Only a save younger than the run is long makes it start at the save's date and end later.
TEST(GameExecutable, AHeadlessRunEndsNoLaterThanTheRealNow) {
    const HeadlessEndCase cases[] = {
        {std::nullopt, 3000.0, true}, {7200.0, 3000.0, true}, {600.0, 3000.0, false}};
    for (const HeadlessEndCase& c : cases) {
        TempFolder folder;
        std::string output;
        std::optional<DateTime> saved;
        if (c.saveAge) {
            ASSERT_EQ(RunGame("--headless --seconds 1 --save-dir " + folder.String(), output), 0);
            saved = SystemClock().Now().AddSeconds(-*c.saveAge);
            DateSave(folder, *saved);
        }
        const DateTime before = SystemClock().Now();
        ASSERT_EQ(RunGame("--headless --autoplay --seconds " + std::to_string(c.seconds) + " --save-dir " +
                              folder.String(),
                          output),
                  0);
        const DateTime after = SystemClock().Now();
        const DateTime end = SavedDate(folder);
        if (c.endsNow) {
            EXPECT_GE(end.SecondsSince(before), -1.0);
            EXPECT_LE(end, after);
        } else {
            EXPECT_NEAR(end.SecondsSince(*saved), c.seconds, 1.0);
        }
    }
}

} // namespace
