#include "persistence/SaveFileRepair.h"

#include "persistence/SaveBindings.h"

std::vector<std::string> SaveFileRepair::Repair(MainSaveFile& file) const {
    SaveCorrections notes;
    DateTime savedDate = file.savedDate;
    const LiveGame game{_data, _stories, _heroes, savedDate};
    CheckRecord(notes, "", file, game, game);
    return notes.Take();
}
