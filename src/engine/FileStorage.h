#pragma once

#include "engine/IStorage.h"

// The data folder on a real file system. Writes go through a temporary file in the same folder
// that is synced and renamed over the target, and the folder is synced after the rename, so a
// crash or a full disk never leaves a half-written file behind.
class FileStorage final : public IStorage {
public:
    // The folder is created on first write when it does not exist.
    explicit FileStorage(std::string folder);

    // Where the game keeps its data when no folder is given: $XDG_DATA_HOME/quillbrook or
    // ~/.local/share/quillbrook.
    static std::string DefaultFolder();

    std::string Folder() const override { return _folder; }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override;
    bool Write(const std::string& name, const std::string& content) override;
    bool Exists(const std::string& name) const override;
    bool Delete(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                 std::string& problem) override;
    std::optional<std::size_t> Size(const std::string& name) const override;
    // Appends in place: an interrupted append may leave a partial last line, never a lost file.
    bool Append(const std::string& name, const std::string& content) override;

private:
    std::string PathOf(const std::string& name) const;
    bool EnsureFolder() const;
    // Writes, syncs and closes the temporary file; false with the reason when any step failed (the
    // temporary file is then removed).
    bool WriteTemporary(const std::string& temporary, const std::string& content, std::string& problem) const;
    void SyncFolder() const;

    std::string _folder;
};
