#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The application's persistent data folder: whole files addressed by name within the folder.
class IStorage {
public:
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
    // Copies within the folder, replacing the target atomically. False when it failed.
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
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
