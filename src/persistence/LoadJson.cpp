/*
 * Loads a saved game in three steps: the store parses the file, the repair corrects that parsed
 * copy against the catalogue, and Apply writes it into the live records.
 */
#include "persistence/LoadJson.h"

#include "engine/Services.h"
#include "persistence/SaveBindings.h"
#include "persistence/SaveFileRepair.h"
#include "persistence/SaveFileStore.h"

void LoadJson::Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
                    HeroesDataProvider& heroesDataProvider, SaveFileStore& files) {
    _dataProvider = &dataProvider;
    _storiesDataProvider = &storiesDataProvider;
    _heroesDataProvider = &heroesDataProvider;
    _files = &files;
}

bool LoadJson::SaveFileExists() const {
    return _files->Exists();
}

bool LoadJson::LoadGame() {
    auto file = _files->Load();
    if (!file) {
        return false;
    }
    // Only what the catalogue and the rules allow reaches the records.
    const SaveFileRepair repair(*_dataProvider, *_storiesDataProvider, *_heroesDataProvider);
    // Repair works on the parsed copy in place, so corrections are logged but do not make the load
    // fail.
    for (const std::string& correction : repair.Repair(*file)) {
        Services::Logger().Warning("Loading the saved game: " + correction);
    }
    Apply(*file);
    return true;
}

void LoadJson::Apply(const MainSaveFile& file) {
    // SavedDate is passed in with the providers so that applying the file can set it too.
    LiveGame game{*_dataProvider, *_storiesDataProvider, *_heroesDataProvider, SavedDate};
    LoadRecord(game, file);
}
