/*
 * Sends analytics events through the Services locator and checks the log file they leave on disk.
 * The fixture installs a fixed clock and a FileStorage rooted in a temporary folder before an
 * event is sent, so the time stamps are predictable and the files can be read back directly. Lines
 * turns the log into JSON values for the checks. A last test, outside the fixture, holds both
 * storage classes to the same append behaviour.
 */
#include "engine/LogFileAnalytics.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/MemoryStorage.h"
#include "engine/Services.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

namespace {

class LogFileAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        Services::SetClock(std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1, 12, 30, 5)));
        Services::SetStorage(std::make_unique<FileStorage>(folder.String()));
    }
    // Runs while the folder still exists, because the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { Services::Reset(); }

    // Reads the file anew on each call. The parser throws on text that is not JSON, so filler left
    // in the log, or a record broken over two lines, fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(folder.Read(LogFileAnalytics::FileName));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    TempFolder folder;
};

TEST_F(LogFileAnalyticsTest, TheLogIsStartedAfreshAtItsSizeLimitKeepingOneOldFile) {
    IAnalytics& analytics = Services::Analytics();
    // The log is still 10 bytes under its limit, but a level_up line is longer than that. The line
    // about to be added therefore has to count towards the size for the old content to move away.
    const std::string nearlyFull(LogFileAnalytics::MaxFileBytes - 10, 'x');
    folder.Write(LogFileAnalytics::FileName, nearlyFull);
    analytics.LevelUp(2);
    EXPECT_EQ(folder.Read(LogFileAnalytics::OldFileName), nearlyFull);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["values"]["level"], 2);

    // The next rotation replaces the old file: one is kept, never more.
    const std::string fullAgain(LogFileAnalytics::MaxFileBytes, 'y');
    folder.Write(LogFileAnalytics::FileName, fullAgain);
    analytics.LevelUp(3);
    EXPECT_EQ(folder.Read(LogFileAnalytics::OldFileName), fullAgain);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(folder.FilesNamed("analytics").size(), 2u);
}

TEST_F(LogFileAnalyticsTest, EachEventIsOneJsonLineWithTimeNameAndValues) {
    IAnalytics& analytics = Services::Analytics();
    analytics.LevelUp(6);
    // The quotes and the line break in the context must be escaped in the file. A raw line break
    // would split the record, and neither half would parse.
    analytics.ItemSpent(IAnalytics::Currency::Premium, "Open \"Chest\"\n", 1.0, "2");
    analytics.AchievementUnlocked("Character unlocked 4");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"2026-03-01 12:30:05","event":"level_up",
                                                  "values":{"level":6}})"));
    EXPECT_EQ(lines[1]["event"], "item_spent");
    EXPECT_EQ(lines[1]["values"]["currency_type"], "premium");
    EXPECT_EQ(lines[1]["values"]["transaction_context"], "Open \"Chest\"\n");
    EXPECT_EQ(lines[1]["values"]["amount"], 1.0);
    EXPECT_EQ(lines[1]["values"]["item_id"], "2");
    EXPECT_EQ(lines[2]["values"]["achievement_id"], "Character unlocked 4");
}

TEST_F(LogFileAnalyticsTest, LinesAreAddedToWhatTheLogHeld) {
    folder.Write(LogFileAnalytics::FileName, "{\"event\":\"earlier\"}\n");
    Services::Analytics().LevelUp(3);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "earlier");
    EXPECT_EQ(lines[1]["event"], "level_up");
}

TEST_F(LogFileAnalyticsTest, AFolderThatCannotBeWrittenCostsOnlyTheLine) {
    // A plain file stands where the storage expects its folder, so nothing can be created beneath
    // it. The event call must still return normally and leave only a message in the logger.
    folder.Write("blocked", "a file where the folder should be");
    Services::SetStorage(std::make_unique<FileStorage>((folder / "blocked").string()));
    Services::Analytics().LevelUp(3);
    EXPECT_TRUE(Services::Logger().Contains("analytics: could not append"));
}

TEST(StorageAppend, EveryStorageAppendsAndCreatesTheFile) {
    TempFolder folder;
    FileStorage files(folder.String());
    MemoryStorage memory;
    // The list type is spelled out because the two pointers have different types, from which no
    // common element type would be deduced.
    for (IStorage* storage : std::initializer_list<IStorage*>{&files, &memory}) {
        EXPECT_TRUE(storage->Append("log", "one\n"));
        EXPECT_TRUE(storage->Append("log", "two\n"));
        EXPECT_EQ(storage->Read("log", 100), "one\ntwo\n");
    }
}

} // namespace
