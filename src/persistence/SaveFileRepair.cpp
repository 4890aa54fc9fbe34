#include "persistence/SaveFileRepair.h"

#include "persistence/SaveBindings.h"

std::vector<std::string> SaveFileRepair::Repair(MainSaveFile& file) const {
    SaveCorrections notes;
    // The checks read the file's own date, not this one.
    DateTime unused;
    const LiveGame game{_data, _stories, _heroes, unused};
    CheckRecord(notes, "", file, game, game);
    return notes.Take();
}
