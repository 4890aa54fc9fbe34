#pragma once

#include "engine/DateTime.h"
#include "persistence/MainSaveFile.h"

class DataProvider;
class HeroesDataProvider;
class SaveFileStore;
class StoriesDataProvider;

// Reads the save file and copies it into the live fields of the catalogue records, by position,
// as the save bindings list them. A file is parsed and checked whole before anything is copied,
// so a file that cannot be read changes nothing.
class LoadJson {
public:
    void Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
              HeroesDataProvider& heroesDataProvider, SaveFileStore& files);
    // Whether there is a save (or its backup) to load.
    bool SaveFileExists() const;
    // True when a saved game was copied into the records; false when there was none or none could
    // be read, and the records are then untouched.
    bool LoadGame();

    // When the loaded file was saved; the earliest moment until a file has been loaded.
    DateTime SavedDate = DateTime::MinValue();

private:
    void Apply(const MainSaveFile& file);

    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
    SaveFileStore* _files = nullptr;
};
