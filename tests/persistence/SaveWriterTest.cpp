/*
 * Tests the way from SaveGame to the files on disk: the backup made by renaming, outdated
 * snapshots dropped, bounded waiting, failure reports and the clearing of temporary files. The
 * tests save through a manager and then read the folder itself, except for one that drives a
 * PumpedSaveWriter directly. To catch the background writer midway, GatedStorage holds it inside
 * Replace; the order is to close the gate, save, wait for the waiter, and open the gate again.
 */
#include "persistence/SaveWriter.h"
#include "persistence/SaveFileFormat.h"
#include "persistence/SaveFileStore.h"
#include "persistence/SaveTestFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <sys/stat.h>

namespace {

constexpr const char* Save = SaveFileStore::SaveName;
constexpr const char* Backup = SaveFileStore::BackupName;

// The real data folder, whose saves wait at a gate until the test opens it: a slow disk.
class GatedStorage final : public IStorage {
public:
    explicit GatedStorage(std::string folder) : _files(std::move(folder)) {}

    // Holds only later calls; a Replace that has already passed the gate runs on.
    void Close() {
        const std::lock_guard lock(_mutex);
        _open = false;
    }
    void Open() {
        {
            const std::lock_guard lock(_mutex);
            // Changed under the mutex so that a writer between testing _open and falling asleep
            // cannot miss it. The lock is released before notifying, so the woken thread need not
            // wait for it.
            _open = true;
        }
        _changed.notify_all();
    }
    // Waits until a save is held at the gate.
    void WaitForWaiter() {
        std::unique_lock lock(_mutex);
        // Returns at once if a save is already held. There is no time limit, so a test that closed
        // no gate or asked for no save could hang here.
        _changed.wait(lock, [this] { return _waiting > 0; });
    }
    int Replaces() {
        const std::lock_guard lock(_mutex);
        // Counts the calls that passed the gate, whether or not the file operation then succeeded.
        return _replaces;
    }

    std::string Folder() const override { return _files.Folder(); }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        return _files.Read(name, maxBytes);
    }
    bool Write(const std::string& name, const std::string& content) override {
        return _files.Write(name, content);
    }
    bool Exists(const std::string& name) const override { return _files.Exists(name); }
    bool Delete(const std::string& name) override { return _files.Delete(name); }
    bool Rename(const std::string& from, const std::string& to) override { return _files.Rename(from, to); }
    bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                 std::string& problem) override {
        {
            std::unique_lock lock(_mutex);
            // Announced before waiting, so WaitForWaiter can wake. The wait below gives up the
            // mutex, which lets the test call Open or save more in the meantime. The test and the
            // writer share one condition variable, hence notify_all.
            ++_waiting;
            _changed.notify_all();
            _changed.wait(lock, [this] { return _open; });
            --_waiting;
            ++_replaces;
        }
        // The disk work runs without the mutex, so it never blocks the test's calls to the gate.
        return _files.Replace(name, content, previousName, problem);
    }

private:
    FileStorage _files;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = true;
    int _waiting = 0;
    int _replaces = 0;
};

class SaveWriterTest : public SaveTest {
protected:
    GatedStorage& UseGatedStorage() {
        auto storage = std::make_unique<GatedStorage>(Folder().String());
        GatedStorage& gated = *storage;
        UseStorage(std::move(storage));
        return gated;
    }
    double SavedGold() {
        // Reads the file and not the catalogue, so it shows what was really written. Missing or
        // cut-off JSON makes parse throw, which fails the test.
        return nlohmann::json::parse(Folder().Read(Save))["savedEconomyData"]["Resources"][0].get<double>();
    }
    static ino_t FileNumber(const std::filesystem::path& path) {
        struct stat status {};
        // A file keeps its inode number when renamed, while a copy gets a new one. 0 stands for a
        // file that cannot be examined.
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
};

TEST_F(SaveWriterTest, TheBackupIsThePreviousFileRenamedNotACopy) {
    ASSERT_TRUE(SaveNow(Manager(), Start));
    const ino_t first = FileNumber(Folder() / Save);
    ASSERT_TRUE(SaveNow(Manager(), Start.AddSeconds(10)));
    EXPECT_EQ(FileNumber(Folder() / Backup), first);
    // The first file still exists as the backup, so its number cannot have been reused for the new
    // save.
    EXPECT_NE(FileNumber(Folder() / Save), first);
    EXPECT_TRUE(Folder().FilesNamed(".tmp").empty());
}

TEST_F(SaveWriterTest, OnlyTheNewestWaitingSnapshotIsWrittenAndTheFrameNeverWaits) {
    GatedStorage& storage = UseGatedStorage();
    storage.Close();
    Catalogue().Data.EconomyData.Resources[0] = 1;
    Manager().SaveGame(Start);
    // Without this the writer might not have taken the first snapshot yet, the later ones would
    // replace it, and only one write would follow.
    storage.WaitForWaiter();
    // While the first is being written, two more come; the older of them is dropped.
    for (const double gold : {2.0, 3.0}) {
        Catalogue().Data.EconomyData.Resources[0] = gold;
        // The amount doubles as the date's offset, so the report dated Start + 3 belongs to the
        // snapshot with 3 gold.
        Manager().SaveGame(Start.AddSeconds(gold));
    }
    // The snapshot was taken when asked: later changes are not in it.
    Catalogue().Data.EconomyData.Resources[0] = 99;
    storage.Open();
    ASSERT_TRUE(Manager().WaitForSaving());
    // Three saves asked for, two written: gold 1, already at the gate, and gold 3. That is why the
    // backup holds 1 and the save 3.
    EXPECT_EQ(storage.Replaces(), 2);
    EXPECT_EQ(SavedGold(), 3.0);
    EXPECT_EQ(nlohmann::json::parse(Folder().Read(Backup))["savedEconomyData"]["Resources"][0], 1.0);
    ASSERT_TRUE(Manager().LastFinishedSave().has_value());
    EXPECT_EQ(Manager().LastFinishedSave()->Date, Start.AddSeconds(3));
}

TEST_F(SaveWriterTest, WaitingForASlowSaveIsBoundedAndLogged) {
    // The limits are static and shared by later tests, so they are put back at the end.
    const auto savedSlow = PersistencyManager::SlowSaveAfter;
    const auto savedLimit = PersistencyManager::SaveWaitLimit;
    PersistencyManager::SlowSaveAfter = std::chrono::milliseconds(20);
    PersistencyManager::SaveWaitLimit = std::chrono::milliseconds(60);
    GatedStorage& storage = UseGatedStorage();
    storage.Close();
    Manager().SaveGame(Start);
    // The gate is still closed, so the wait can only end by its 60 ms limit. Giving up does not
    // cancel the write: the file appears once the gate opens.
    EXPECT_FALSE(Manager().WaitForSaving());
    EXPECT_TRUE(Services::Logger().Contains("Saving is slow: still writing to " + Folder().String() +
                                            " after 20 ms; waiting up to 60 ms"));
    EXPECT_TRUE(Services::Logger().Contains(
        "Saving did not finish within 60 ms; the game goes on and the write finishes in the background"));
    EXPECT_FALSE(Folder().Exists(Save));
    storage.Open();
    EXPECT_TRUE(Manager().WaitForSaving());
    EXPECT_TRUE(Folder().Exists(Save));
    PersistencyManager::SlowSaveAfter = savedSlow;
    PersistencyManager::SaveWaitLimit = savedLimit;
}

TEST_F(SaveWriterTest, APumpedWriterWritesOnlyWhenPumpedOnTheCallersThread) {
    SaveFileStore files;
    PumpedSaveWriter writer(files);
    std::vector<SaveStage> stages;
    writer.SetReportHook([&stages](const SaveReport& report) { stages.push_back(report.Stage); });
    MainSaveFile snapshot;
    snapshot.savedPlayerData.Level = 1;
    writer.Submit(snapshot, Start);
    snapshot.savedPlayerData.Level = 2;
    writer.Submit(snapshot, Start.AddSeconds(1));
    // Submitting alone touches no file and reports nothing; the second snapshot has simply taken
    // the first one's place.
    EXPECT_FALSE(Folder().Exists(Save));
    EXPECT_FALSE(writer.TakeFinished().has_value());
    writer.Pump();
    // One pair of stages for two submissions shows that the replaced snapshot was never started.
    EXPECT_EQ(stages, (std::vector<SaveStage>{SaveStage::Writing, SaveStage::Written}));
    EXPECT_EQ(nlohmann::json::parse(Folder().Read(Save))["savedPlayerData"]["Level"], 2);
    const auto finished = writer.TakeFinished();
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->Date, Start.AddSeconds(1));
    EXPECT_FALSE(writer.TakeFinished().has_value()) << "each finished write is handed over once";
}

TEST_F(SaveWriterTest, TheTemporaryFileOfAnInterruptedSaveIsRemovedAtStart) {
    // Half a JSON object, as a write cut short would leave. It is placed after SetUp, so a second
    // manager is needed to go through the start again.
    Folder().Write(std::string(Save) + ".tmp", "{\"savedPlayerData\":{\"Le");
    TestCatalogue catalogue;
    auto manager = MakeManager(catalogue);
    EXPECT_FALSE(Folder().Exists(std::string(Save) + ".tmp"));
    EXPECT_TRUE(Services::Logger().Contains("Removed save.json.tmp in " + Folder().String() +
                                            ", left by a save that was interrupted"));
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedWithItsReasonAndTheOldFilesStay) {
    ASSERT_TRUE(SaveNow(Manager(), Start));
    // Two saves are needed so that both a save and a backup exist to be compared after the
    // failure.
    ASSERT_TRUE(SaveNow(Manager(), Start.AddSeconds(10)));
    const std::string save = Folder().Read(Save);
    const std::string backup = Folder().Read(Backup);
    // A directory where the temporary file goes: the real folder refuses the write.
    std::filesystem::create_directory(Folder() / "save.json.tmp");
    EXPECT_FALSE(SaveNow(Manager(), Start.AddSeconds(20)));
    ASSERT_TRUE(Manager().LastFinishedSave().has_value());
    EXPECT_EQ(Manager().LastFinishedSave()->Stage, SaveStage::Failed);
    // The ending is the system's own text for opening a directory as a file. Only part of the
    // message is looked for, so more may stand around it.
    EXPECT_NE(Manager().LastFinishedSave()->Problem.find(
                  "cannot create " + (Folder() / "save.json.tmp").string() + ": Is a directory"),
              std::string::npos)
        << Manager().LastFinishedSave()->Problem;
    EXPECT_EQ(Folder().Read(Save), save);
    EXPECT_EQ(Folder().Read(Backup), backup);
}

} // namespace
