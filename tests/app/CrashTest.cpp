// Kills the real game with SIGKILL while it saves, again and again, and checks that every next
// start loads one of the last two saves: never a new game, never an older save.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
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

} // namespace
