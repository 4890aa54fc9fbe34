/*
 * Takes snapshots from the game to the save file. Submit leaves one in a single slot; Run or Pump
 * takes it out and calls Write, which builds the text, stores it and reports the outcome to the
 * hook and to TakeFinished. The threaded writer guards its slot and flags with one mutex, while
 * the finished report has another that is not held during the write.
 */
#include "persistence/SaveWriter.h"

#include "persistence/SaveFileFormat.h"
#include "persistence/SaveFileStore.h"

#include <condition_variable>
#include <thread>

std::unique_ptr<SaveWriter> SaveWriter::ForThisPlatform(SaveFileStore& files) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return std::make_unique<PumpedSaveWriter>(files);
#else
    return std::make_unique<ThreadedSaveWriter>(files);
#endif
}

std::optional<SaveReport> SaveWriter::TakeFinished() {
    const std::lock_guard lock(_finishedMutex);
    std::optional<SaveReport> finished = std::move(_finished);
    // A moved-from optional still holds a value; the reset is what makes each report come out
    // once.
    _finished.reset();
    return finished;
}

void SaveWriter::Write(const MainSaveFile& snapshot, DateTime date) {
    Report({SaveStage::Writing, date, {}});
    const std::string problem = _files.Save(SaveFileFormat::Write(snapshot), date);
    const SaveReport finished{problem.empty() ? SaveStage::Written : SaveStage::Failed, date, problem};
    {
        // Stored before the hook is called, and with the lock released by then, so a hook may call
        // TakeFinished and get this report.
        const std::lock_guard lock(_finishedMutex);
        _finished = finished;
    }
    Report(finished);
}

void SaveWriter::Report(const SaveReport& report) {
    if (_hook) {
        _hook(report);
    }
}

struct ThreadedSaveWriter::State {
    struct Pending {
        MainSaveFile Snapshot;
        DateTime Date;
    };
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Idle;
    std::optional<Pending> Waiting;
    bool Busy = false;
    bool Stopping = false;
    std::thread Thread;
};

ThreadedSaveWriter::~ThreadedSaveWriter() {
    if (!_state) {
        return;
    }
    {
        const std::lock_guard lock(_state->Mutex);
        // Set under the lock, or the thread could test its condition just before the change and
        // sleep through the wake.
        _state->Stopping = true;
    }
    _state->Wake.notify_one();
    // What still waits is written first: a snapshot handed over is never lost by quitting.
    _state->Thread.join();
}

void ThreadedSaveWriter::Submit(MainSaveFile snapshot, DateTime date) {
    if (!_state) {
        _state = std::make_unique<State>();
        // Started only after _state is assigned, since Run dereferences it at once.
        _state->Thread = std::thread([this] { Run(); });
    }
    {
        const std::lock_guard lock(_state->Mutex);
        _state->Waiting = State::Pending{std::move(snapshot), date};
    }
    _state->Wake.notify_one();
}

bool ThreadedSaveWriter::WaitUntilIdle(std::chrono::milliseconds limit) {
    if (!_state) {
        return true;
    }
    std::unique_lock lock(_state->Mutex);
    // Both are tested because Run empties the slot before it writes.
    return _state->Idle.wait_for(lock, limit, [this] { return !_state->Waiting && !_state->Busy; });
}

void ThreadedSaveWriter::DropPending() {
    if (!_state) {
        return;
    }
    std::unique_lock lock(_state->Mutex);
    _state->Waiting.reset();
    _state->Idle.wait(lock, [this] { return !_state->Busy; });
}

void ThreadedSaveWriter::Run() {
    State& state = *_state;
    for (;;) {
        std::unique_lock lock(state.Mutex);
        state.Wake.wait(lock, [&state] { return state.Waiting.has_value() || state.Stopping; });
        // Tests the slot and not Stopping, so a waiting job is written before the thread ends.
        if (!state.Waiting) {
            return;
        }
        State::Pending job = std::move(*state.Waiting);
        state.Waiting.reset();
        // Set under the same lock that empties the slot, so no waiter sees the writer idle with a
        // job in hand. The lock is then released so that Submit need not wait for the disk.
        state.Busy = true;
        lock.unlock();
        Write(job.Snapshot, job.Date);
        lock.lock();
        state.Busy = false;
        lock.unlock();
        state.Idle.notify_all();
    }
}

void PumpedSaveWriter::Submit(MainSaveFile snapshot, DateTime date) {
    _pending = Pending{std::move(snapshot), date};
}

void PumpedSaveWriter::Pump() {
    if (!_pending) {
        return;
    }
    const Pending job = std::move(*_pending);
    // Emptied before the write, so a snapshot submitted by the report hook is kept for the next
    // pump.
    _pending.reset();
    Write(job.Snapshot, job.Date);
}
