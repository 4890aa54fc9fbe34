#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "persistence/LoadJson.h"
#include "persistence/SaveFileStore.h"
#include "persistence/SaveJson.h"

class DataProvider;
class HeroesDataProvider;
class StoriesDataProvider;

// The one way into the save file for start-up and the tick clock: saving, loading, the ticks
// spent away, and putting every record into the state of a fresh game. Managers never touch the
// file; loading and a new game write straight into the records before the managers start.
class PersistencyManager : public Component {
public:
    // Offline ticks are never more than this, whatever the tick length.
    static constexpr int MaxTicksAway = 2'160'000;

    void Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
              HeroesDataProvider& heroesDataProvider);
    // True when a saved game (the save, or else its backup) was read into the records. False when
    // there was none or none could be read; the records are then untouched and the caller starts a
    // new game.
    bool LoadGame();
    // Saves the game dated `date`. False when nothing could be written (logged).
    bool SaveGame(DateTime date);
    // Whether there is a save or a backup of one.
    bool SaveExists() const;
    // Ticks since the loaded game was saved, from 0 to MaxTicksAway.
    int CalculateTimeAway() const;
    // Deletes the save and its backup, then sets up a new game. Managers are not re-initialised.
    void RestartGame();
    void StartNewGame(bool testMode, bool unlockedAllCharacters);

private:
    SaveFileStore _files;
    SaveJson saveManager;
    LoadJson loadManager;
    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
};
