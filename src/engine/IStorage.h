#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The application's persistent data folder: whole files addressed by name within the folder.
class IStorage {
public:
    // Write and Replace build the new content under the file's name with this suffix; such a
    // file is only left behind by a process killed while writing.
    static constexpr const char* TemporarySuffix = ".tmp";

    virtual ~IStorage() = default;
    // The folder that holds the files, for log lines.
    virtual std::string Folder() const = 0;
    // The whole content, or nothing when the file is missing, unreadable or larger than maxBytes.
    virtual std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const = 0;
    // Replaces the file atomically: either the whole new content is there afterwards or the old
    // file is untouched. False when anything failed.
    virtual bool Write(const std::string& name, const std::string& content) = 0;
    virtual bool Exists(const std::string& name) const = 0;
    // Removes the file; true when it is gone afterwards (also when it never existed).
    virtual bool Delete(const std::string& name) = 0;
    // Renames within the folder, replacing the target. False when it failed.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Replaces the file atomically as Write does. When `previousName` is not empty and the file
    // exists, the content it replaces is renamed to `previousName` (never read or rewritten), so the
    // old content is under one name or the other at every moment. On a real folder this costs one
    // file sync and one folder sync. False, with what went wrong in `problem`, when it failed; the
    // file is then as it was, or (when only the last step failed) under `previousName`.
    virtual bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                         std::string& problem) = 0;
    // The size in bytes, or nothing when the file is missing. This fallback reads the file.
    virtual std::optional<std::size_t> Size(const std::string& name) const {
        const auto content = Read(name, static_cast<std::size_t>(-1));
        return content ? std::optional<std::size_t>(content->size()) : std::nullopt;
    }
    // Adds the content at the end of the file, creating it when missing; for logs that grow a
    // line at a time. This fallback rewrites the whole file; real folders append in place.
    virtual bool Append(const std::string& name, const std::string& content) {
        const auto old = Read(name, static_cast<std::size_t>(-1));
        if (!old.has_value() && Exists(name)) {
            return false;
        }
        return Write(name, old.value_or(std::string()) + content);
    }
};
