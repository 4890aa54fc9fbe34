/*
 * Runs saving and loading and puts records back to their new-game values. A save goes through
 * SaveJson to the writer, and Update pumps the writer and picks up its latest report. A load goes
 * through LoadJson, whose SavedDate then serves as the start of the time away. Init must come
 * first, because it creates the writer and connects both helpers to it and the store.
 */
#include "persistence/PersistencyManager.h"

#include "core/TickManager.h"
#include "engine/Services.h"
#include "persistence/SaveBindings.h"
#include "persistence/TimeAwayCalcualtor.h"

#include <array>
#include <string_view>

void PersistencyManager::Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
                              HeroesDataProvider& heroesDataProvider) {
    _dataProvider = &dataProvider;
    _storiesDataProvider = &storiesDataProvider;
    _heroesDataProvider = &heroesDataProvider;
    _files.RemoveLeftovers();
    // A repeated Init keeps the writer it has, along with any save still waiting in it.
    if (!_writer) {
        _writer = SaveWriter::ForThisPlatform(_files);
    }
    saveManager.Init(dataProvider, storiesDataProvider, heroesDataProvider, *_writer);
    loadManager.Init(dataProvider, storiesDataProvider, heroesDataProvider, _files);
}

bool PersistencyManager::LoadGame() {
    return loadManager.LoadGame();
}

PersistencyManager::~PersistencyManager() {
    // Joins the writer's thread after it wrote what waits.
    _writer.reset();
}

void PersistencyManager::SaveGame(DateTime date) {
    saveManager.SaveGame(date);
}

bool PersistencyManager::WaitForSaving() {
    auto& log = Services::Logger();
    // The wait has two stages that share one limit: with the defaults, 1000 ms before the warning
    // and then the remaining 4000 ms.
    bool finished = _writer->WaitUntilIdle(SlowSaveAfter);
    if (!finished) {
        log.Warning("Saving is slow: still writing to " + Services::Storage().Folder() + " after " +
                    std::to_string(SlowSaveAfter.count()) + " ms; waiting up to " +
                    std::to_string(SaveWaitLimit.count()) + " ms");
        finished = _writer->WaitUntilIdle(SaveWaitLimit - SlowSaveAfter);
        if (!finished) {
            log.Error("Saving did not finish within " + std::to_string(SaveWaitLimit.count()) +
                      " ms; the game goes on and the write finishes in the background");
        }
    }
    // Collected after a timeout as well, so a report that is ready can be seen without waiting for
    // the next Update.
    CollectFinished();
    return finished;
}

void PersistencyManager::Update(float) {
    // A writer without a thread writes between the frame's other work; a threaded one only
    // hands over what it finished.
    if (_writer) {
        _writer->Pump();
        CollectFinished();
    }
}

void PersistencyManager::CollectFinished() {
    // When nothing new has finished, the previous report stays in place.
    if (auto finished = _writer->TakeFinished()) {
        _lastFinished = std::move(finished);
    }
}

std::optional<DateTime> PersistencyManager::LoadedSaveDate() const {
    if (loadManager.SavedDate == DateTime::MinValue()) {
        return std::nullopt;
    }
    return loadManager.SavedDate;
}

bool PersistencyManager::SaveExists() const {
    return loadManager.SaveFileExists();
}

int PersistencyManager::CalculateTimeAway() const {
    const float seconds =
        TimeAwayCalcualtor::CalculateTimeFromDates(loadManager.SavedDate, Services::Clock().Now());
    const float ticks = seconds / TickManager::TickTime;
    // Clamped while still a float: a date long ago is beyond what an int holds.
    if (!(ticks > 0.0f)) {
        // The test is negated so that NaN, which fails every comparison, ends here together with
        // zero and negative times.
        return 0;
    }
    if (ticks >= static_cast<float>(MaxTicksAway)) {
        return MaxTicksAway;
    }
    return static_cast<int>(ticks);
}

void PersistencyManager::RestartGame() {
    // Waiting saves are dropped before the files are deleted, since one written afterwards would
    // bring the old game back.
    _writer->DropPending();
    CollectFinished();
    _files.Delete();
    StartNewGame(false, false);
}

namespace {

NewGameSetup SetupNow(bool testMode, bool unlockedAllCharacters) {
    const IClock& clock = Services::Clock();
    NewGameSetup setup;
    setup.TestMode = testMode;
    setup.UnlockedAllCharacters = unlockedAllCharacters;
    setup.Now = clock.Now();
    setup.LongAgo = clock.FromLocalCalendar(2019, 1, 1, 0, 0, 0);
    return setup;
}

} // namespace

void PersistencyManager::StartNewGame(bool testMode, bool unlockedAllCharacters) {
    // A new game leaves the date of the loaded save alone.
    DateTime loadedDate = loadManager.SavedDate;
    LiveGame game{*_dataProvider, *_storiesDataProvider, *_heroesDataProvider, loadedDate};
    NewGameRecord<MainSaveFile>(game, SetupNow(testMode, unlockedAllCharacters));
}

void PersistencyManager::StartNewTown() {
    // The records of the town itself; gems, heroes, quests, stories and the rest are the player's.
    static constexpr std::array<std::string_view, 3> TownRecords = {"savedPlayerData", "savedGenerators",
                                                                    "savedUpgrades"};
    const NewGameSetup setup = SetupNow(false, false);
    // A local copy, as in StartNewGame, so the date of the loaded save is not overwritten by the
    // reset.
    DateTime loadedDate = loadManager.SavedDate;
    LiveGame game{*_dataProvider, *_storiesDataProvider, *_heroesDataProvider, loadedDate};
    // Records are picked by their save keys, so a key renamed in the bindings must be renamed in
    // TownRecords as well.
    NewGameFields<MainSaveFile>(game, setup, TownRecords);
    // Of the balances only the gold starts over.
    EconomyData fresh = _dataProvider->EconomyData;
    // The new-game balances are worked out on a copy and only the gold is carried over. A player
    // holding 50 gems still has 50 afterwards, whatever a new game would give.
    NewGameRecord<EconomySaveData>(fresh, setup);
    SetEntry(_dataProvider->EconomyData.Resources, Gold, fresh.Resources[Gold]);
}
