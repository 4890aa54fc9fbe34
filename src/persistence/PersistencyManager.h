#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "persistence/LoadJson.h"
#include "persistence/SaveFileStore.h"
#include "persistence/SaveJson.h"
#include "persistence/SaveWriter.h"

#include <chrono>
#include <memory>
#include <optional>

class DataProvider;
class HeroesDataProvider;
class StoriesDataProvider;

// The one way into the save file for start-up and the tick clock: saving, loading, the ticks
// spent away, and putting every record into the state of a fresh game. Managers never touch the
// file; loading and a new game write straight into the records before the managers start.
// Saving takes a snapshot of the records on the frame and hands it to the save writer, which
// builds the text and writes it away from the frame.
class PersistencyManager : public Component {
public:
    // Offline ticks are never more than this, whatever the tick length.
    static constexpr int MaxTicksAway = 2'160'000;
    // Waiting for a save (losing focus, quitting) logs a line after the first limit and gives up
    // after the second; the write then finishes in the background.
    static inline std::chrono::milliseconds SlowSaveAfter{1000};
    static inline std::chrono::milliseconds SaveWaitLimit{5000};

    ~PersistencyManager() override;

    void Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
              HeroesDataProvider& heroesDataProvider);
    // True when a saved game (the save, or else its backup) was read into the records. False when
    // there was none or none could be read; the records are then untouched and the caller starts a
    // new game.
    bool LoadGame();
    // Saves the game dated `date`: the snapshot is taken now and written by the save writer.
    void SaveGame(DateTime date);
    // Waits (bounded, with a log line when slow) until every save asked for is on disk. False
    // when the limit was reached first.
    bool WaitForSaving();
    // The latest save that finished, as the frame last saw it: nothing before the first.
    const std::optional<SaveReport>& LastFinishedSave() const { return _lastFinished; }
    // When the loaded game was saved; nothing when no game was loaded.
    std::optional<DateTime> LoadedSaveDate() const;
    SaveWriter& Writer() { return *_writer; }
    void Update(float deltaTime) override;
    // Whether there is a save or a backup of one.
    bool SaveExists() const;
    // Ticks since the loaded game was saved, from 0 to MaxTicksAway.
    int CalculateTimeAway() const;
    // Deletes the save and its backup, then sets up a new game. Managers are not re-initialised.
    void RestartGame();
    // Puts every saved field into its new-game value, as the save bindings give it.
    void StartNewGame(bool testMode, bool unlockedAllCharacters);
    // Starts the town over as a new game would: the buildings, the gold balance, the player's
    // level and experience and the global upgrades take their new-game values; every other
    // record is kept. Managers are not re-initialised (they read the records live).
    void StartNewTown();

private:
    void CollectFinished();

    SaveFileStore _files;
    // Destroyed before the store it writes through.
    std::unique_ptr<SaveWriter> _writer;
    std::optional<SaveReport> _lastFinished;
    SaveJson saveManager;
    LoadJson loadManager;
    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
};
