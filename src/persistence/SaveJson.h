#pragma once

#include "engine/DateTime.h"
#include "persistence/MainSaveFile.h"

class DataProvider;
class HeroesDataProvider;
class SaveWriter;
class StoriesDataProvider;

// Copies the live state of every catalogue record into a save record (the snapshot, cheap enough
// for the frame) and hands it to the save writer. What is copied is what the save bindings list.
class SaveJson {
public:
    void Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
              HeroesDataProvider& heroesDataProvider, SaveWriter& writer);
    // Hands the game as it stands, dated `date`, to the writer.
    void SaveGame(DateTime date);

private:
    MainSaveFile CreateSaveFile(DateTime date) const;

    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
    SaveWriter* _writer = nullptr;
};
