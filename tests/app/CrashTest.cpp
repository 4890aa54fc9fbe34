// Kills the real game with SIGKILL while it saves, again and again, and checks that every next
// start loads one of the last two saves: never a new game, never an older save. Then kills a game
// that founds new towns over and over, and checks that every next start has one town whole.
#include "app/GameSession.h"
#include "core/DataProvider.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "meta/TownsManager.h"
#include "persistence/PersistencyManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// QB_CRASH_KILLS sets how many kills (100 unless given), QB_CRASH_SEED the random moments.
int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The game running headless with its save lines on a pipe.
class GameProcess {
public:
    GameProcess(const std::string& folder, double seconds, unsigned seed) {
        int ends[2];
        if (::pipe(ends) != 0) {
            return;
        }
        const std::string secondsText = std::to_string(seconds);
        const std::string seedText = std::to_string(seed);
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            ::execl(QB_GAME_BINARY, QB_GAME_BINARY, "--headless", "--autoplay", "--report-saves", "--seconds",
                    secondsText.c_str(), "--seed", seedText.c_str(), "--save-dir", folder.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        _out = ends[0];
    }
    ~GameProcess() {
        if (_pid > 0) {
            Kill();
        }
        if (_out >= 0) {
            ::close(_out);
        }
    }
    bool Started() const { return _pid > 0 && _out >= 0; }

    // The next line, waiting until `deadline`; nothing at the end of the output or the deadline.
    std::optional<std::string> NextLine(Clock::time_point deadline) {
        for (;;) {
            if (const auto end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() < 0 || _ended) {
                return std::nullopt;
            }
            pollfd wait{_out, POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0) {
                continue;
            }
            char chunk[4096];
            const ssize_t got = ::read(_out, chunk, sizeof chunk);
            if (got <= 0) {
                _ended = true;
            } else {
                _buffer.append(chunk, static_cast<std::size_t>(got));
            }
        }
    }
    // SIGKILL, then every line it managed to print.
    std::vector<std::string> Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return Rest();
    }
    // Waits for a normal end; its exit code.
    int Finish(std::vector<std::string>& lines) {
        lines = Rest();
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::vector<std::string> Rest() {
        std::vector<std::string> lines;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (auto line = NextLine(deadline)) {
            lines.push_back(*line);
        }
        return lines;
    }

    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    bool _ended = false;
};

// Follows the save lines and knows which saves may be on disk: the last one written and the one
// being written after it.
class SaveTracker {
public:
    // A line of the game's output; false (with the reason) when a start loaded the wrong save.
    bool See(const std::string& line, std::string& problem) {
        std::istringstream words(line);
        std::string save;
        std::string what;
        std::string value;
        if (!(words >> save >> what >> value) || save != "save") {
            return true;
        }
        if (what == "loaded") {
            return Loaded(value, problem);
        }
        if (what == "failed") {
            problem = "a save failed: " + line;
            return false;
        }
        const std::int64_t date = std::stoll(value);
        if (what == "writing") {
            _writing = date;
            ++_writesStarted;
        } else if (what == "written") {
            _durable = date;
            _writing.reset();
        }
        return true;
    }
    bool AnyWritten() const { return _durable.has_value(); }
    int WritesStarted() const { return _writesStarted; }
    void StartRun() { _writesStarted = 0; }

private:
    bool Loaded(const std::string& value, std::string& problem) {
        if (!_durable) {
            return true; // the very first start, on an empty folder
        }
        if (value == "none") {
            problem = "a new game started instead of loading the save " + std::to_string(*_durable);
            return false;
        }
        const std::int64_t date = std::stoll(value);
        if (date != *_durable && (!_writing || date != *_writing)) {
            problem = "loaded the save " + value + ", expected " + std::to_string(*_durable) +
                      (_writing ? " or " + std::to_string(*_writing) : "");
            return false;
        }
        _durable = date;
        _writing.reset();
        return true;
    }

    std::optional<std::int64_t> _durable;
    std::optional<std::int64_t> _writing;
    int _writesStarted = 0;
};

TEST(CrashTest, KilledWhileSavingTheNextStartLoadsOneOfTheLastTwoSaves) {
    const int kills = EnvironmentNumber("QB_CRASH_KILLS", 100);
    const auto seed = static_cast<unsigned>(EnvironmentNumber("QB_CRASH_SEED", 20261225));
    std::mt19937 random(seed);
    TempFolder folder;
    SaveTracker tracker;
    std::string problem;

    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1) + " of " + std::to_string(kills) +
                     ", QB_CRASH_SEED=" + std::to_string(seed));
        GameProcess game(folder.String(), 1e7, static_cast<unsigned>(random()));
        ASSERT_TRUE(game.Started());
        tracker.StartRun();
        // The kill comes a few writes in, at a random moment of the write (one takes a few ms).
        const int writesFirst = std::uniform_int_distribution<int>(1, 3)(random);
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random));
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (tracker.WritesStarted() < writesFirst || !tracker.AnyWritten()) {
            const auto line = game.NextLine(deadline);
            ASSERT_TRUE(line.has_value()) << "the game stopped saving";
            ASSERT_TRUE(tracker.See(*line, problem)) << problem;
        }
        const auto killAt = Clock::now() + delay;
        while (Clock::now() < killAt) {
            if (const auto line = game.NextLine(killAt)) {
                ASSERT_TRUE(tracker.See(*line, problem)) << problem;
            }
        }
        for (const std::string& line : game.Kill()) {
            ASSERT_TRUE(tracker.See(line, problem)) << problem;
        }
    }

    // The last start only loads, then quits normally, leaving no temporary or damaged file.
    GameProcess last(folder.String(), 0, 1);
    std::vector<std::string> lines;
    EXPECT_EQ(last.Finish(lines), 0);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_TRUE(tracker.See(line, problem)) << problem;
    }
    EXPECT_TRUE(folder.FilesNamed(".tmp").empty());
    EXPECT_TRUE(folder.FilesNamed("damaged").empty());
}

// The game of the founding test: the embedded catalogue on `folder`, on a fake clock at `now`.
std::unique_ptr<GameSession> StartOn(const std::string& folder, DateTime now) {
    Services::Reset();
    Services::Logger().SetEcho(false);
    Services::SetClock(std::make_unique<FakeClock>(now));
    Services::SetStorage(std::make_unique<FileStorage>(folder));
    auto session = std::make_unique<GameSession>(GameOptions{});
    if (!session->Start()) {
        return nullptr;
    }
    return session;
}

DataProvider& DataOf(GameSession& session) {
    return *session.world().Find("Startup")->GetComponent<DataProvider>();
}

// The level the first building has in every town left behind: no new town has it.
constexpr int OldTownBuildingLevel = 50;

// The child of the founding test: leaves a town at the unlock level, saves it, founds a new town
// (which saves too), and again, each save waited for, until it is killed. Writes one byte on
// `ready` once the game has started.
[[noreturn]] void FoundTownsUntilKilled(const std::string& folder, DateTime start, int ready) {
    auto session = StartOn(folder, start);
    if (!session || ::write(ready, "r", 1) != 1) {
        ::_exit(1);
    }
    const GameManagers game = session->Managers();
    DataProvider& data = DataOf(*session);
    auto& clock = static_cast<FakeClock&>(Services::Clock());
    for (;;) {
        data.PlayerData.Level = game.Towns->NewTownLevel();
        data.GeneratorsData[0].CurrentLevel = OldTownBuildingLevel;
        clock.Advance(1.0);
        game.Persistency->SaveGame(clock.Now());
        game.Persistency->WaitForSaving();
        clock.Advance(1.0);
        game.Towns->FoundNewTown();
        game.Persistency->WaitForSaving();
    }
}

TEST(CrashTest, KilledWhileFoundingANewTownTheNextStartHasTheOldTownOrTheNewOneWhole) {
    const int kills = EnvironmentNumber("QB_CRASH_KILLS", 100) / 2;
    const auto seed = static_cast<unsigned>(EnvironmentNumber("QB_CRASH_SEED", 20261225));
    std::mt19937 random(seed);
    TempFolder folder;
    const DateTime firstStart = DateTime::FromUtcCalendar(2026, 3, 1, 12);
    int townsBefore = 0;
    int progressBefore = -1;
    int oldTowns = 0;
    int newTowns = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1) + " of " + std::to_string(kills) +
                     ", QB_CRASH_SEED=" + std::to_string(seed));
        // Each start a day after the one before, so no save is ever dated after its next start.
        const DateTime start = firstStart.AddSeconds(2.0 * 86400.0 * kill);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            FoundTownsUntilKilled(folder.String(), start, ends[1]);
        }
        ::close(ends[1]);
        char ready = 0;
        const bool started = ::read(ends[0], &ready, 1) == 1;
        ::close(ends[0]);
        if (started) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(started) << "the game did not start";

        auto session = StartOn(folder.String(), start.AddSeconds(86400.0));
        ASSERT_NE(session, nullptr);
        const DataProvider& data = DataOf(*session);
        const NewTownData& towns = data.NewTownData;
        const int level = data.PlayerData.Level;
        const bool newTown =
            level == 0 && std::all_of(data.GeneratorsData.begin(), data.GeneratorsData.end(),
                                      [](const GeneratorData& g) { return g.CurrentLevel == 0; });
        const bool oldTown =
            level == towns.UnlockedOnLevel && data.GeneratorsData[0].CurrentLevel == OldTownBuildingLevel;
        EXPECT_TRUE(newTown || oldTown) << "player level " << level << ", first building at level "
                                        << data.GeneratorsData[0].CurrentLevel;
        // Every town was left at the unlock level, so each added the same bonus.
        EXPECT_DOUBLE_EQ(towns.TownBonus, towns.TownsFounded * towns.BonusAtUnlock);
        // The child goes old town k, new town k + 1, old town k + 1...: a start may only find the
        // state the last start found or a later one.
        const int progress = 2 * towns.TownsFounded - (newTown ? 1 : 0);
        EXPECT_GE(progress, progressBefore)
            << towns.TownsFounded << " towns founded, in the " << (newTown ? "new" : "old") << " town";
        progressBefore = progress;
        townsBefore = towns.TownsFounded;
        (newTown ? newTowns : oldTowns) += 1;
        session.reset();
        Services::Reset();
    }
    EXPECT_GT(townsBefore, 0);
    RecordProperty("OldTownsLoaded", oldTowns);
    RecordProperty("NewTownsLoaded", newTowns);
}

} // namespace
