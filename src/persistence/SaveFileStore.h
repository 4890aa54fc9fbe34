#pragma once

#include "engine/DateTime.h"
#include "persistence/MainSaveFile.h"

#include <optional>
#include <string>
#include <vector>

// The save file and its backup in the data folder. Every write replaces the file atomically, and
// the previous save becomes the backup by a rename (never a copy), but only when it is known good:
// loaded or written in this run. So a complete good save is on disk at every instant, and the
// file or its backup is always one of the last two states. A damaged file (one that cannot be
// read, or one that lacks a key the game always writes) is set aside under a name nothing writes
// to, and the backup is tried next; when both are damaged the more complete one that reads is
// loaded. The log says what happened, every missing key and which file was used. If a damaged
// file cannot be set aside, writing stops for the rest of the run rather than write over it.
class SaveFileStore {
public:
    static constexpr const char* SaveName = "save.json";
    static constexpr const char* BackupName = "save.backup.json";

    // Whether there is a save or a backup to load.
    bool Exists() const;
    // The saved game from the save file, else from the backup; nothing when neither can be read.
    std::optional<MainSaveFile> Load();
    // Writes the text as the new save; `moment` names a damaged file set aside on the way. The
    // reason (also logged) when nothing was written, with the files on disk left as they were;
    // empty when written. Called by one thread at a time (the save writer's).
    std::string Save(const std::string& text, DateTime moment);
    // Removes the temporary file a process killed while saving leaves behind.
    void RemoveLeftovers();
    // Removes the save and the backup, for a restart.
    bool Delete();
    bool WritingBlocked() const { return _writingBlocked; }

private:
    struct Attempt {
        std::optional<MainSaveFile> File;
        // The keys the game always writes that the file lacks: it read, but is damaged.
        std::vector<std::string> Missing;
        std::string Problem;
        bool Complete() const { return File.has_value() && Missing.empty(); }
    };
    Attempt TryLoad(const char* name) const;
    // Renames a damaged file to a name of its own; nothing when that failed.
    std::optional<std::string> KeepAside(const char* name, DateTime moment) const;

    // Whether the save file on disk is known to be readable: we loaded or wrote it this run.
    bool _saveKnownGood = false;
    bool _writingBlocked = false;
    bool _blockReported = false;
};
