#pragma once

#include "persistence/MainSaveFile.h"

#include <optional>
#include <string>

// The save file and its backup in the data folder. Every write replaces the file atomically, and
// the previous good save is first copied to the backup, so a complete good save is on disk at
// every instant. A file that cannot be read is set aside under a name nothing writes to, and the
// backup is tried next; the log says what happened and which file was used. If a damaged file
// cannot be set aside, writing stops for the rest of the run rather than write over it.
class SaveFileStore {
public:
    static constexpr const char* SaveName = "save.json";
    static constexpr const char* BackupName = "save.backup.json";

    // Whether there is a save or a backup to load.
    bool Exists() const;
    // The saved game from the save file, else from the backup; nothing when neither can be read.
    std::optional<MainSaveFile> Load();
    // Writes the text as the new save. False (and logged) when nothing was written; the files on
    // disk are then as they were.
    bool Save(const std::string& text);
    // Removes the save and the backup, for a restart.
    bool Delete();
    bool WritingBlocked() const { return _writingBlocked; }

private:
    struct Attempt {
        std::optional<MainSaveFile> File;
        std::string Problem;
    };
    Attempt TryLoad(const char* name) const;
    // Renames a damaged file to a name of its own; nothing when that failed.
    std::optional<std::string> KeepAside(const char* name) const;

    // Whether the save file on disk is known to be readable: we loaded or wrote it this run.
    bool _saveKnownGood = false;
    bool _writingBlocked = false;
    bool _blockReported = false;
};
