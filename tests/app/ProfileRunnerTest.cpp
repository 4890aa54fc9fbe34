/*
 * Runs simulated play on a fake clock and in-memory storage, then checks the game state each
 * session starts with and the CSV rows a recorder writes about it. The fixture installs the clock,
 * storage and seeded random as shared services, so a session has to be created after them. A
 * recorder is opened first, then attached to a started session, sampled while the clock moves, and
 * detached and closed before its files are read back. Some tests let a runner play the whole
 * schedule, while others call the recorder's steps by hand to set up one exact case. The last test
 * needs no services and only checks session counts.
 */
#include "app/ProfileRunner.h"
#include "app/PacingRecorder.h"
#include "app/PlaySchedule.h"

#include "core/DataProvider.h"
#include "core/EconomyManager.h"
#include "core/HeroesDataProvider.h"
#include "core/Resources.h"
#include "engine/FakeClock.h"
#include "engine/GameObject.h"
#include "engine/MemoryStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "meta/TownsManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace {

const std::filesystem::path Fixtures = std::filesystem::path(QB_SOURCE_DIR) / "tests" / "app" / "fixtures";

// Seventeen significant digits are enough to tell any two doubles apart, so equal text means equal
// values: 0.1 becomes 0.10000000000000001. The longest such text is about 24 characters, well
// within the buffer.
std::string Exact(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Everything the time away moves at start-up: balances, generators, quests and adventures.
std::string StateAfterStart(GameSession& session) {
    // Needs a session that has already started, because both lookups are dereferenced without a
    // check.
    const DataProvider& data = *session.world().Find("Startup")->GetComponent<DataProvider>();
    const HeroesDataProvider& heroes = *session.world().Find("Startup")->GetComponent<HeroesDataProvider>();
    std::ostringstream out;
    out << "level " << data.PlayerData.Level << " exp " << Exact(data.PlayerData.Exp) << "\n";
    for (const double balance : data.EconomyData.Resources) {
        out << Exact(balance) << " ";
    }
    out << "\n";
    for (const auto& generator : data.GeneratorsData) {
        out << generator.ID << ": " << generator.CurrentLevel << " " << generator.CurrentTier << " "
            << generator.BeingUpgraded << " " << generator.CurrentUpgradeTicks << " "
            << generator.CurrentGenerateTicks << "\n";
    }
    for (const auto& unit : data.QuestUnitsData) {
        out << "unit " << unit.ID << " " << unit.Unlocked << " " << unit.CurrentQuestTicks << "\n";
    }
    for (const auto& adventure : heroes.AdventuresData) {
        out << "adventure " << adventure.ID << " " << adventure.CurrentAdventureTime << "\n";
    }
    return out.str();
}

// The services own the clock and the storage; the two raw pointers only let a test reach them as
// their concrete types. A test that installs another storage should go through Services::Storage()
// from then on, not through `storage`.
class ProfileRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Logger().SetEcho(false);
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 2, 8, 0, 0));
        // Taken before the move below, which leaves the owner empty.
        clock = clockOwner.get();
        Services::SetClock(std::move(clockOwner));
        auto storageOwner = std::make_unique<MemoryStorage>();
        storage = storageOwner.get();
        Services::SetStorage(std::move(storageOwner));
        Services::SetRandom(std::make_unique<SeededRandom>(7));
    }
    void TearDown() override { Services::Reset(); }

    FakeClock* clock = nullptr;
    MemoryStorage* storage = nullptr;
};

// What one session started from, and what it looked like once started. Save and Now are filled
// before the start, State after it.
struct Boundary {
    std::string Save;
    DateTime Now;
    std::string State;
};

// Plays two days at five sessions a day, noting the save and the clock before each start and the
// state after it. Then each session but the first is started again on its own from those notes,
// and both states must match to the last digit.
TEST_F(ProfileRunnerTest, EachSessionStartsAsARealStartFromTheSameSaveAtTheSameClock) {
    PlaySchedule schedule = *PlaySchedule::ForProfile("engaged");
    schedule.Days = 2.0;
    ASSERT_EQ(schedule.SessionCount(), 10);
    std::vector<Boundary> boundaries;
    ProfileRunner runner(schedule, GameOptions{}, *clock);
    runner.BeforeSessionStart = [&](int) {
        // A missing save becomes empty text, which is how the first session is recognised as a new
        // game below.
        boundaries.push_back({storage->Read("save.json", SIZE_MAX).value_or(""), clock->Now(), ""});
    };
    runner.SessionStarted = [&](GameSession& session, int) {
        // Relies on BeforeSessionStart having run for the same session, so the last entry is the
        // one still waiting for its state.
        boundaries.back().State = StateAfterStart(session);
    };
    ASSERT_TRUE(runner.Run(nullptr));
    EXPECT_EQ(runner.SessionsPlayed(), 10);
    ASSERT_EQ(boundaries.size(), 10u);
    EXPECT_TRUE(boundaries[0].Save.empty()) << "the first session is a new game";

    for (std::size_t i = 1; i < boundaries.size(); ++i) {
        const Boundary& boundary = boundaries[i];
        ASSERT_FALSE(boundary.Save.empty()) << "session " << i << " found the save of the one before";
        // The same save and the same clock, started the way the game starts.
        Services::SetStorage(std::make_unique<MemoryStorage>());
        Services::Storage().Write("save.json", boundary.Save);
        // After the run the clock stands at the end of the schedule, so it has to go back to this
        // session's start. Otherwise the time away would be too long and the states would differ.
        clock->Set(boundary.Now);
        // Lives for one round of the loop, so it is gone before the next round replaces the
        // storage.
        GameSession fresh(GameOptions{});
        ASSERT_TRUE(fresh.Start());
        EXPECT_EQ(StateAfterStart(fresh), boundary.State) << "session " << i;
        // And the time away was granted: the town earned gold while the player was gone.
        const double savedGold = nlohmann::json::parse(boundary.Save)["savedEconomyData"]["Resources"][0];
        EXPECT_GT(fresh.Manager<EconomyManager>().Resource(Gold), savedGold) << "session " << i;
    }
}

// Binary mode keeps line endings as they are, so fixtures are compared byte for byte. A file that
// cannot be opened gives empty text, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields of one CSV row, quoted ones unquoted.
std::vector<std::string> CsvFields(const std::string& row) {
    // Starts with one field, so an empty row still gives one empty field, and each comma outside
    // quotes opens another.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        // Must be tested before the single quote, or a doubled quote would toggle the state twice
        // and vanish. The row a,"b ""c"", d" gives two fields: a, and then b "c", d.
        if (c == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A final line break adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Feeds the recorder a fixed sequence at fixed times, so its output can be compared with stored
// files. A change to a header, a column or a number format needs new fixtures.
TEST_F(ProfileRunnerTest, TheRecorderWritesTheHeadersAndRowsOfTheFixture) {
    TempFolder folder;
    PacingRecorder recorder;
    std::string error;
    // The test does not create the "stats" folder itself, so Open has to.
    ASSERT_TRUE(recorder.Open((folder.Path() / "stats").string(), error)) << error;
    recorder.StartClock(*clock);
    GameSession session(GameOptions{});
    ASSERT_TRUE(session.Start());
    recorder.Attach(session, 0);
    recorder.Sample();
    clock->Advance(90.5);
    // Both the quotes and the comma in this name force CSV quoting, and the half second above
    // gives the row a fractional time.
    recorder.Event("quest", "Ferry the \"Morning\" Post, quickly", 1250.25);
    recorder.Event("story", "Héron's Jetty", 1);
    // These three gems come before any source is named and the next two after, so the fixture
    // covers both cases.
    session.Manager<EconomyManager>().AddResource(Gems, 3);
    recorder.SetGemSource("pickup");
    session.Manager<EconomyManager>().AddResource(Gems, 2);
    session.Manager<EconomyManager>().AddResource(Gold, 1e15);
    recorder.Sample();
    recorder.NoteLargestAmount();
    recorder.Detach();
    recorder.Close();

    EXPECT_EQ(ReadFile(folder.Path() / "stats" / "events.csv"), ReadFile(Fixtures / "events.csv"));
    EXPECT_EQ(ReadFile(folder.Path() / "stats" / "series.csv"), ReadFile(Fixtures / "series.csv"));
}

TEST_F(ProfileRunnerTest, AProfileRunWritesOnlyKnownKindsWithFiveFieldsARow) {
    TempFolder folder;
    PacingRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder.String(), error)) << error;
    PlaySchedule schedule = *PlaySchedule::ForProfile("casual");
    schedule.Days = 1.0;
    ProfileRunner runner(schedule, GameOptions{}, *clock);
    runner.SetRecorder(&recorder);
    ASSERT_TRUE(runner.Run(nullptr));
    recorder.Close();

    // A closed list: a new kind of event has to be added here or this test fails.
    const std::set<std::string> kinds = {"level_bought", "player_level", "unlocked", "built", "tier", "quest",
                                         "chest", "hero", "rung", "story", "daily_reward", "achievement",
                                         "gems_earned", "gems_spent", "time_skip",
                                         // Added after the first fifteen.
                                         "quest_income_seconds", "adventure", "wait", "longest_wait",
                                         "largest_amount", "non_finite", "new_town"};
    const auto events = Lines(ReadFile(folder.Path() / "events.csv"));
    ASSERT_GT(events.size(), 10u);
    EXPECT_EQ(events[0], PacingRecorder::EventsHeader);
    std::set<std::string> seen;
    std::set<int> sessions;
    for (std::size_t i = 1; i < events.size(); ++i) {
        const std::vector<std::string> fields = CsvFields(events[i]);
        // Stops the test on a malformed row before fields 1 and 2 are read.
        ASSERT_EQ(fields.size(), 5u) << events[i];
        EXPECT_TRUE(kinds.contains(fields[2])) << events[i];
        seen.insert(fields[2]);
        sessions.insert(std::stoi(fields[1]));
    }
    EXPECT_TRUE(seen.contains("built") && seen.contains("player_level") && seen.contains("longest_wait"));
    EXPECT_EQ(sessions, (std::set<int>{0, 1}));
    const auto series = Lines(ReadFile(folder.Path() / "series.csv"));
    EXPECT_EQ(series[0], PacingRecorder::SeriesHeader);
    // A row at each of the two starts and one per minute of the two three-minute sessions.
    EXPECT_EQ(series.size(), 1u + 2u * (1u + 3u));
}

// The rows of events.csv of one kind, as fields.
std::vector<std::vector<std::string>> Rows(const std::filesystem::path& file, const std::string& kind) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(ReadFile(file))) {
        std::vector<std::string> fields = CsvFields(line);
        // The size is tested first, so a short row is skipped, not indexed out of range.
        if (fields.size() == 5 && fields[2] == kind) {
            rows.push_back(std::move(fields));
        }
    }
    return rows;
}

TEST_F(ProfileRunnerTest, ANewTownIsARowWithItsBonusAndItsBuildingsAreBuiltAgain) {
    TempFolder folder;
    PacingRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder.String(), error)) << error;
    recorder.StartClock(*clock);
    GameSession session(GameOptions{});
    ASSERT_TRUE(session.Start());
    DataProvider& data = *session.world().Find("Startup")->GetComponent<DataProvider>();
    // A reference into the provider's list that is used again after the founding, so the founding
    // has to reset the entries in place.
    GeneratorData& mill = data.GeneratorsData[2];
    mill.CurrentTier = 1;
    recorder.Attach(session, 0);
    auto& towns = session.Manager<TownsManager>();
    data.PlayerData.Level = towns.NewTownLevel();
    // Read before the founding, because it depends on the town about to be left; the recorded
    // bonus is compared with it later.
    const double bonus = towns.BonusIfFoundedNow();
    ASSERT_GT(bonus, 0.0);
    // Sixty seconds after StartClock, hence the "60" expected in the first field of the new_town
    // row.
    clock->Advance(60.0);
    towns.FoundNewTown();
    recorder.Sample();
    // Built again in the new town: a milestone once more.
    mill.CurrentTier = 1;
    recorder.NoteGeneratorChanges();
    recorder.Detach();
    recorder.Close();

    const auto newTowns = Rows(folder.Path() / "events.csv", "new_town");
    ASSERT_EQ(newTowns.size(), 1u);
    EXPECT_EQ(newTowns[0][0], "60");
    EXPECT_DOUBLE_EQ(std::stod(newTowns[0][4]), bonus);
    const auto built = Rows(folder.Path() / "events.csv", "built");
    const auto mills =
        std::count_if(built.begin(), built.end(), [&](const auto& row) { return row[3] == mill.Name; });
    EXPECT_EQ(mills, 2) << "built in the first town and in the new one";
    const auto series = Lines(ReadFile(folder.Path() / "series.csv"));
    // The header and the single Sample made after the founding.
    ASSERT_EQ(series.size(), 2u);
    EXPECT_DOUBLE_EQ(std::stod(CsvFields(series[1]).back()), bonus) << "the town_bonus column";
}

TEST_F(ProfileRunnerTest, APriceGrownPastCountingIsANonFiniteRowOnceAndTheLargestAmount) {
    TempFolder folder;
    PacingRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder.String(), error)) << error;
    GameSession session(GameOptions{});
    ASSERT_TRUE(session.Start());
    DataProvider& data = *session.world().Find("Startup")->GetComponent<DataProvider>();
    recorder.Attach(session, 0);
    recorder.Sample();
    recorder.NoteLargestAmount();
    GeneratorData& first = data.GeneratorsData[0];
    // Past where its cost growth overflows single precision, short of where its output growth does.
    int level = 1;
    // Finds the first level at which the power is no longer a finite float. A multiplier of 2
    // would stop at 128, since 2^128 is past the float range. The loop needs a multiplier above 1
    // to end.
    while (std::isfinite(powf(first.CostMultipler, static_cast<float>(level)))) {
        ++level;
    }
    // Output growth has to stay finite at this level, so that the price alone is broken and
    // exactly one row is expected.
    ASSERT_TRUE(std::isfinite(powf(first.ResourceGenerationMultipler[0], static_cast<float>(level))));
    first.CurrentLevel = level;
    session.Manager<EconomyManager>().AddResource(Bolt, 2e30);
    recorder.Sample();
    // The second sample sees the same broken price again and must not add another row.
    recorder.Sample();
    recorder.NoteLargestAmount();
    recorder.Detach();
    recorder.Close();

    const auto broken = Rows(folder.Path() / "events.csv", "non_finite");
    ASSERT_EQ(broken.size(), 1u) << "one row for the price however often it is seen";
    EXPECT_EQ(broken[0][3], "gold price of " + first.Name);
    const auto largest = Rows(folder.Path() / "events.csv", "largest_amount");
    // One row for each NoteLargestAmount call; the 2e30 bolts were added between the two, so only
    // the second row can show them.
    ASSERT_EQ(largest.size(), 2u) << "one a session's end";
    EXPECT_EQ(largest[1][3], "bolts");
    EXPECT_DOUBLE_EQ(std::stod(largest[1][4]), 2e30) << "each session's own largest";
}

// Thirty days give 150 sessions at five a day and 60 at two a day. A part of a day counts too, and
// an unknown profile name gives an empty result, so only known names may be dereferenced.
TEST(PlaySchedule, ProfilesCountTheirSessions) {
    PlaySchedule engaged = *PlaySchedule::ForProfile("engaged");
    engaged.Days = 30.0;
    EXPECT_EQ(engaged.SessionCount(), 150);
    PlaySchedule casual = *PlaySchedule::ForProfile("casual");
    casual.Days = 30.0;
    EXPECT_EQ(casual.SessionCount(), 60);
    PlaySchedule active = *PlaySchedule::ForProfile("active");
    active.Days = 0.5;
    EXPECT_EQ(active.SessionCount(), 1);
    EXPECT_FALSE(PlaySchedule::ForProfile("hardcore"));
}

} // namespace
