/*
 * Loads, replaces and deletes the save and its backup through the storage service, with three
 * flags carried between calls. Load settles whether the file under the save's name may become the
 * backup; Save acts on that flag and renews it after each write, and Delete clears it. A damaged
 * file that cannot be renamed raises the writing block, which nothing here lowers, so Save and
 * Delete then refuse for the rest of the run.
 */
#include "persistence/SaveFileStore.h"

#include "engine/Services.h"
#include "persistence/SaveFileFormat.h"

#include <string_view>

namespace {

// Makes a moment fit for a file name, where a colon is not allowed on every system: a text like
// "2024-01-31 10:20:30" becomes "20240131-102030".
std::string Stamp(DateTime moment) {
    std::string stamp;
    for (const char character : moment.ToUtcString()) {
        if (character == ' ') {
            stamp += '-';
        } else if (character != '-' && character != ':') {
            stamp += character;
        }
    }
    return stamp;
}

// "save.json" gives "save". A name that is nothing but the extension is kept whole, so the result
// is empty only for an empty name.
std::string WithoutExtension(std::string_view name) {
    const std::string_view extension = ".json";
    if (name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension) {
        name.remove_suffix(extension.size());
    }
    return std::string(name);
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

} // namespace

// Looks only for the names, so a damaged file counts too and Load may still return nothing.
bool SaveFileStore::Exists() const {
    auto& storage = Services::Storage();
    return storage.Exists(SaveName) || storage.Exists(BackupName);
}

// Has three outcomes: no File, with the reason in Problem; a File with Missing filled and Problem
// listing those keys; or a whole File with Problem empty. It changes nothing on disk, so setting a
// damaged file aside is left to the caller.
SaveFileStore::Attempt SaveFileStore::TryLoad(const char* name) const {
    Attempt attempt;
    const auto text = Services::Storage().Read(name, SaveFileFormat::MaxBytes);
    if (!text) {
        attempt.Problem =
            "cannot be read or is larger than " + std::to_string(SaveFileFormat::MaxBytes) + " bytes";
        return attempt;
    }
    std::string error;
    attempt.File = SaveFileFormat::Read(*text, name, error, attempt.Missing);
    if (!attempt.File) {
        attempt.Problem = text->empty() ? "is empty" : error;
    } else if (!attempt.Missing.empty()) {
        attempt.Problem = "lacks " + std::to_string(attempt.Missing.size()) +
                          (attempt.Missing.size() == 1 ? " key" : " keys") +
                          " the game always writes: " + Joined(attempt.Missing);
    }
    return attempt;
}

// Tries "save.damaged-<stamp>.json", then the same with "-2", "-3" and so on up to "-1000", and
// takes the first free name, so a file kept earlier under the same stamp is not written over.
std::optional<std::string> SaveFileStore::KeepAside(const char* name, DateTime moment) const {
    auto& storage = Services::Storage();
    const std::string base = WithoutExtension(name) + ".damaged-" + Stamp(moment);
    for (int suffix = 1; suffix <= 1000; ++suffix) {
        const std::string candidate = base + (suffix == 1 ? "" : "-" + std::to_string(suffix)) + ".json";
        if (storage.Exists(candidate)) {
            continue;
        }
        // A refused rename ends the search at once; only a taken name moves on to the next suffix.
        if (storage.Rename(name, candidate)) {
            return candidate;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<MainSaveFile> SaveFileStore::Load() {
    auto& storage = Services::Storage();
    auto& log = Services::Logger();
    const std::string folder = " in " + storage.Folder();
    std::string failures;
    std::optional<MainSaveFile> loaded;
    // A damaged file that still reads, the one lacking the fewest keys: loaded when neither file
    // is whole, since a renamed key costs less than the whole game.
    struct Incomplete {
        std::string Name;
        Attempt Read;
    };
    std::optional<Incomplete> mostComplete;

    // The save comes first because it is the newer state; the backup is opened only when the save
    // is absent or damaged.
    for (const char* name : {SaveName, BackupName}) {
        if (!storage.Exists(name)) {
            continue;
        }
        Attempt attempt = TryLoad(name);
        if (attempt.Complete()) {
            // No failures at this point means the file is the save itself, or the backup with no
            // save beside it, which is no reason for a warning.
            if (failures.empty()) {
                log.Info(std::string("Loaded the saved game from ") + name + folder);
            } else {
                log.Warning(failures + "; loaded the saved game from " + name + folder + " instead");
            }
            // The string_view makes this compare characters, not pointers. After loading the
            // backup the flag is false, so the next Save does not take the save's name as good
            // without reading it.
            _saveKnownGood = name == std::string_view(SaveName);
            loaded = std::move(attempt.File);
            break;
        }
        if (!failures.empty()) {
            failures += "; ";
        }
        failures += std::string(name) + folder + " " + attempt.Problem;
        std::string keptAs;
        // The record is already in memory, so renaming the file loses nothing that may still be
        // loaded below.
        if (const auto aside = KeepAside(name, Services::Clock().Now())) {
            keptAs = *aside;
            failures += " and is kept as " + keptAs;
        } else {
            failures += " and could not be set aside";
            // Holds even if the backup then loads whole: the game runs from it, but a save would
            // replace the damaged file still under its old name.
            _writingBlocked = true;
        }
        // The strict comparison lets the save win a tie. If it lacks 3 keys and the backup 1, the
        // backup is taken; if both lack 2, the save stays.
        if (attempt.File && (!mostComplete || attempt.Missing.size() < mostComplete->Read.Missing.size())) {
            mostComplete = Incomplete{keptAs.empty() ? std::string(name) : keptAs, std::move(attempt)};
        }
    }
    if (!loaded && mostComplete) {
        log.Warning(failures + "; loaded the more complete " + mostComplete->Name + folder +
                    ", whose missing keys keep their starting values");
        loaded = std::move(mostComplete->Read.File);
        // Its name is no longer the save's, so no backup is made from it.
        _saveKnownGood = false;
    }
    // Empty failures here mean that neither file existed, the normal case of a first start.
    if (!loaded && failures.empty()) {
        log.Info("No saved game" + folder);
    } else if (!loaded) {
        log.Error(failures + "; no saved game could be loaded, a new game starts");
    }
    if (_writingBlocked) {
        log.Error("A damaged save file" + folder +
                  " could not be set aside; the game will not save during this run so that it is not "
                  "written over");
    }
    return loaded;
}

std::string SaveFileStore::Save(const std::string& text, DateTime moment) {
    auto& storage = Services::Storage();
    auto& log = Services::Logger();
    const std::string folder = " in " + storage.Folder();
    // Every blocked call returns the reason, but only the first logs it, so regular saving does
    // not fill the log.
    if (_writingBlocked) {
        const std::string problem = "a damaged save file" + folder + " could not be set aside";
        if (!_blockReported) {
            log.Error("Not saving: " + problem);
            _blockReported = true;
        }
        return problem;
    }
    // The flag is also false after a failed write, so whatever then lies under the save's name is
    // read again here before it can replace the backup.
    if (!_saveKnownGood && storage.Exists(SaveName)) {
        // A save we neither loaded nor wrote (a new game started over an existing file) is read
        // once before it may become the backup; a damaged one is set aside instead.
        const Attempt attempt = TryLoad(SaveName);
        if (attempt.Complete()) {
            _saveKnownGood = true;
        } else if (const auto keptAs = KeepAside(SaveName, moment)) {
            // The flag stays false here, so the write below names no backup and the existing one
            // is left in place.
            log.Warning(std::string(SaveName) + folder + " " + attempt.Problem + " and is kept as " +
                        *keptAs);
        } else {
            _writingBlocked = true;
            _blockReported = true;
            log.Error(std::string(SaveName) + folder + " " + attempt.Problem +
                      " and could not be set aside; the game will not save during this run so that it is "
                      "not written over");
            return std::string(SaveName) + " is damaged and could not be set aside";
        }
    }
    std::string problem;
    if (!storage.Replace(SaveName, text, _saveKnownGood ? BackupName : "", problem)) {
        // An empty return tells the caller the save was written, so a failure without a reason
        // must be given one.
        if (problem.empty()) {
            problem = "the folder refused the write";
        }
        log.Error(std::string("Could not write ") + SaveName + folder + " (" + problem +
                  "); the previous save is left as it was");
        // When only the last step failed the previous save is now the backup; either way no file
        // of this run's is under the save's name, so the next save starts no backup from it.
        _saveKnownGood = false;
        return problem;
    }
    _saveKnownGood = true;
    return std::string();
}

// Load tries only the two fixed names, so a leftover is never read as a save. Call this while no
// save is being written, as that write may be using the same name.
void SaveFileStore::RemoveLeftovers() {
    auto& storage = Services::Storage();
    const std::string temporary = std::string(SaveName) + IStorage::TemporarySuffix;
    if (storage.Exists(temporary) && storage.Delete(temporary)) {
        Services::Logger().Info("Removed " + temporary + " in " + storage.Folder() +
                                ", left by a save that was interrupted");
    }
}

bool SaveFileStore::Delete() {
    auto& storage = Services::Storage();
    if (_writingBlocked) {
        Services::Logger().Error("Not deleting the saved game in " + storage.Folder() +
                                 ": a damaged save file there could not be set aside");
        return false;
    }
    _saveKnownGood = false;
    // Both deletions run before either result is tested, so a failure on the save does not leave
    // the backup untried. Files set aside as damaged stay.
    const bool saveGone = storage.Delete(SaveName);
    const bool backupGone = storage.Delete(BackupName);
    if (!saveGone || !backupGone) {
        Services::Logger().Error("Could not delete the saved game in " + storage.Folder());
        return false;
    }
    return true;
}
