/*
 * Copies the live game into a record on the calling thread and passes it to the writer; Init must
 * have stored the holders and the writer before SaveGame runs.
 */
#include "persistence/SaveJson.h"

#include "persistence/SaveBindings.h"
#include "persistence/SaveWriter.h"

void SaveJson::Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
                    HeroesDataProvider& heroesDataProvider, SaveWriter& writer) {
    _dataProvider = &dataProvider;
    _storiesDataProvider = &storiesDataProvider;
    _heroesDataProvider = &heroesDataProvider;
    _writer = &writer;
}

void SaveJson::SaveGame(DateTime date) {
    // The writer gets the date separately because its reports carry it.
    _writer->Submit(CreateSaveFile(date), date);
}

MainSaveFile SaveJson::CreateSaveFile(DateTime date) const {
    LiveGame game{*_dataProvider, *_storiesDataProvider, *_heroesDataProvider, date};
    MainSaveFile file;
    SaveRecord(game, file);
    return file;
}
