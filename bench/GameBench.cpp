// Speed goals of the game loop, the offline catch-up and the save file, measured on the default
// catalogue with a data folder in memory, and (the benchmarks named ...OnDisk) through a real
// data folder in the system's temporary folder.
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/PacingRecorder.h"
#include "app/ProfileRunner.h"
#include "core/DataProvider.h"
#include "core/TickManager.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/GameObject.h"
#include "engine/MemoryStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "generators/GeneratorsManager.h"
#include "persistence/PersistencyManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// A started game in which every building is built, running and some way up its levels.
struct RunningGame {
    explicit RunningGame(GameOptions options = {}) {
        Services::Logger().SetEcho(false);
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1));
        clock = clockOwner.get();
        Services::SetClock(std::move(clockOwner));
        Services::SetStorage(std::make_unique<MemoryStorage>());
        Services::SetRandom(std::make_unique<SeededRandom>(42));
        session = std::make_unique<GameSession>(options);
        session->Start();
        for (auto& generator : Data().GeneratorsData) {
            generator.Unlocked = true;
            generator.Active = true;
            generator.CurrentTier = 2;
            generator.CurrentLevel = 30;
        }
    }
    ~RunningGame() {
        session.reset();
        Services::Reset();
    }
    DataProvider& Data() { return *session->world().Find("Startup")->GetComponent<DataProvider>(); }

    FakeClock* clock = nullptr;
    std::unique_ptr<GameSession> session;
};

// A real data folder for the benchmarks on disk, removed afterwards.
struct DiskFolder {
    DiskFolder() : Path(std::filesystem::temp_directory_path() / "quillbrook-bench-disk") {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
        Services::SetStorage(std::make_unique<FileStorage>(Path.string()));
    }
    ~DiskFolder() { std::filesystem::remove_all(Path); }
    std::filesystem::path Path;
};

void GameTick(benchmark::State& state) {
    RunningGame game;
    auto& onTick = TickManager::Instance->OnTick;
    for (auto _ : state) {
        onTick.Raise();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GameTick);

// Each grant finds every counter one tick short of a generation, so one tick and 2,160,000 ticks
// both produce (once or 540,000 times over); the cost must not depend on the number of ticks.
void GrantTicksToEveryGenerator(benchmark::State& state) {
    RunningGame game;
    auto& generators = game.session->Manager<GeneratorsManager>();
    auto& records = game.Data().GeneratorsData;
    const int ticks = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (auto& record : records) {
            record.CurrentGenerateTicks = record.TicksRequiredToGenerate - 1;
        }
        generators.AddTicksToAllGenerators(ticks, false);
    }
}
BENCHMARK(GrantTicksToEveryGenerator)->Arg(1)->Arg(2'160'000);

// What an autosave costs the frame: the snapshot of the records, handed to the writer.
void SaveGameOnTheFrame(benchmark::State& state) {
    RunningGame game;
    auto& persistency = game.session->Manager<PersistencyManager>();
    for (auto _ : state) {
        persistency.SaveGame(Services::Clock().Now());
    }
    persistency.WaitForSaving();
}
BENCHMARK(SaveGameOnTheFrame);

// A whole save to memory: the snapshot, the text and the write, waited for.
void SaveGameWritten(benchmark::State& state) {
    RunningGame game;
    auto& persistency = game.session->Manager<PersistencyManager>();
    for (auto _ : state) {
        persistency.SaveGame(Services::Clock().Now());
        persistency.WaitForSaving();
    }
}
BENCHMARK(SaveGameWritten);

// A whole save through the real data folder: temporary file, one file sync, the previous save
// renamed to the backup, the rename over the save, one folder sync; waited for.
void SaveGameToDisk(benchmark::State& state) {
    RunningGame game;
    const auto folder = std::filesystem::temp_directory_path() / "quillbrook-bench-save";
    std::filesystem::create_directories(folder);
    Services::SetStorage(std::make_unique<FileStorage>(folder.string()));
    auto& persistency = game.session->Manager<PersistencyManager>();
    for (auto _ : state) {
        persistency.SaveGame(Services::Clock().Now());
        persistency.WaitForSaving();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveGameToDisk)->Unit(benchmark::kMicrosecond);

void LoadGame(benchmark::State& state) {
    RunningGame game;
    auto& persistency = game.session->Manager<PersistencyManager>();
    persistency.SaveGame(Services::Clock().Now());
    persistency.WaitForSaving();
    for (auto _ : state) {
        benchmark::DoNotOptimize(persistency.LoadGame());
    }
}
BENCHMARK(LoadGame);

// A whole simulated day of the frame loop at thirty frames a second, autosaves included.
void HeadlessDay(benchmark::State& state) {
    for (auto _ : state) {
        RunningGame game;
        HeadlessRunner runner(*game.session, *game.clock);
        runner.Run(86400.0);
    }
}
BENCHMARK(HeadlessDay)->Unit(benchmark::kMillisecond)->Iterations(1);

// A simulated hour at thirty frames a second with the interface, every autosave written through
// the real data folder: the longest frame, the 99th percentile and the longest frame that took an
// autosave's snapshot (the goal: none over 8 ms because of saving). The hour runs as fast as the
// machine goes, so the writer is busy all along: harder than real play.
void HourOfFramesOnDisk(benchmark::State& state) {
    for (auto _ : state) {
        GameOptions options;
        options.WithInterface = true;
        RunningGame game(options);
        DiskFolder folder;
        World& world = game.session->world();
        std::atomic<int> written = 0;
        game.session->Manager<PersistencyManager>().Writer().SetReportHook(
            [&written](const SaveReport& report) { written += report.Stage == SaveStage::Written ? 1 : 0; });
        int asked = 0;
        std::vector<double> frames;
        double longestSaveFrame = 0.0;
        const int count = 3600 * 30;
        frames.reserve(count);
        for (int frame = 0; frame < count; ++frame) {
            const DateTime savedBefore = TickManager::Instance->LastSaveTime();
            game.clock->Advance(HeadlessRunner::FrameSeconds);
            const auto start = std::chrono::steady_clock::now();
            world.Step(HeadlessRunner::FrameSeconds);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            frames.push_back(ms);
            if (TickManager::Instance->LastSaveTime() != savedBefore) {
                ++asked;
                longestSaveFrame = std::max(longestSaveFrame, ms);
            }
        }
        game.session->Manager<PersistencyManager>().WaitForSaving();
        std::sort(frames.begin(), frames.end());
        state.counters["longest_ms"] = frames.back();
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["longest_autosave_frame_ms"] = longestSaveFrame;
        state.counters["saves_written"] = written.load();
        state.counters["saves_asked"] = asked;
    }
}
BENCHMARK(HourOfFramesOnDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

// The simulated day of HeadlessDay, every save written through the real data folder.
void HeadlessDayOnDisk(benchmark::State& state) {
    for (auto _ : state) {
        RunningGame game;
        DiskFolder folder;
        HeadlessRunner runner(*game.session, *game.clock);
        runner.Run(86400.0);
    }
}
BENCHMARK(HeadlessDayOnDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

// Days of the engaged player (five sessions of ten minutes a day, each a real start from the save
// with its time away), the scripted player taking new towns by its rule, with the pacing files
// written.
void PlayEngagedDays(benchmark::State& state, double days) {
    Services::Logger().SetEcho(false);
    const auto folder = std::filesystem::temp_directory_path() / "quillbrook-bench-pacing";
    for (auto _ : state) {
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1, 8, 0, 0));
        FakeClock& clock = *clockOwner;
        Services::SetClock(std::move(clockOwner));
        Services::SetStorage(std::make_unique<MemoryStorage>());
        Services::SetRandom(std::make_unique<SeededRandom>(7));
        PacingRecorder recorder;
        std::string error;
        recorder.Open(folder.string(), error);
        PlaySchedule schedule = *PlaySchedule::ForProfile("engaged");
        schedule.Days = days;
        ProfileRunner runner(schedule, GameOptions{}, clock);
        runner.SetRecorder(&recorder);
        runner.Run(nullptr);
        recorder.Close();
        Services::Reset();
    }
    std::filesystem::remove_all(folder);
}

// 150 sessions: the goal is under 5 s on one core.
void EngagedMonth(benchmark::State& state) {
    PlayEngagedDays(state, 30.0);
}
BENCHMARK(EngagedMonth)->Unit(benchmark::kMillisecond)->Iterations(1);

// 450 sessions, the length of the pacing report's runs: the goal is under 10 s on one core.
void EngagedNinetyDays(benchmark::State& state) {
    PlayEngagedDays(state, 90.0);
}
BENCHMARK(EngagedNinetyDays)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
