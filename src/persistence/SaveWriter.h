#pragma once

#include "engine/DateTime.h"
#include "persistence/MainSaveFile.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class SaveFileStore;

enum class SaveStage { Writing, Written, Failed };

// What happened to one snapshot of the game on its way to the disk.
struct SaveReport {
    SaveStage Stage = SaveStage::Writing;
    // The snapshot's date, which tells the snapshots apart.
    DateTime Date;
    // Why it was not written (Failed only).
    std::string Problem;
};

// Turns snapshots of the game into the save file: the text is built and written durably away
// from the frame, one snapshot at a time and always the newest (a snapshot submitted while
// another waits replaces it). The frame only takes the snapshot. Two kinds: one with a thread of
// its own (the desktop), and one that writes when pumped between frames, for a build with no
// threads. Every write goes through the save file store, so its guarantees hold for each.
class SaveWriter {
public:
    using ReportHook = std::function<void(const SaveReport&)>;

    explicit SaveWriter(SaveFileStore& files) : _files(files) {}
    virtual ~SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The writer this platform uses: threaded where threads exist.
    static std::unique_ptr<SaveWriter> ForThisPlatform(SaveFileStore& files);

    // Queues the snapshot, dropping one that still waits.
    virtual void Submit(MainSaveFile snapshot, DateTime date) = 0;
    // Writes the waiting snapshot now on the calling thread; nothing for a threaded writer.
    virtual void Pump() = 0;
    // Waits until every snapshot submitted so far is written (or dropped for a newer one), at most
    // `limit`. False when the time ran out first.
    virtual bool WaitUntilIdle(std::chrono::milliseconds limit) = 0;
    // Drops the waiting snapshot and waits for the write in progress (before the files are deleted).
    virtual void DropPending() = 0;

    // Called at each stage of each write, on the thread that writes ("after a save was written"
    // is SaveStage::Written). Set before the first Submit.
    void SetReportHook(ReportHook hook) { _hook = std::move(hook); }
    // The latest finished write, once: nothing when none finished since the last call.
    std::optional<SaveReport> TakeFinished();

protected:
    // Builds the text and writes it; on the writing thread.
    void Write(const MainSaveFile& snapshot, DateTime date);

private:
    void Report(const SaveReport& report);

    SaveFileStore& _files;
    ReportHook _hook;
    std::mutex _finishedMutex;
    std::optional<SaveReport> _finished;
};

// Writes on a thread of its own, started with the first snapshot and joined (after writing what
// is waiting) when the writer is destroyed.
class ThreadedSaveWriter final : public SaveWriter {
public:
    using SaveWriter::SaveWriter;
    ~ThreadedSaveWriter() override;

    void Submit(MainSaveFile snapshot, DateTime date) override;
    void Pump() override {}
    bool WaitUntilIdle(std::chrono::milliseconds limit) override;
    void DropPending() override;

private:
    struct State;
    void Run();

    std::unique_ptr<State> _state;
};

// Writes only when pumped (or waited for), on the caller's thread: for a build without threads,
// whose frame loop pumps it between frames.
class PumpedSaveWriter final : public SaveWriter {
public:
    using SaveWriter::SaveWriter;

    void Submit(MainSaveFile snapshot, DateTime date) override;
    void Pump() override;
    bool WaitUntilIdle(std::chrono::milliseconds) override {
        Pump();
        return true;
    }
    void DropPending() override { _pending.reset(); }

private:
    struct Pending {
        MainSaveFile Snapshot;
        DateTime Date;
    };
    std::optional<Pending> _pending;
};
