/*
 * Keeps whole files as strings in a map from name to content, so nothing outlives the object. Each
 * operation that touches the map holds the one mutex from start to finish, which makes a Replace,
 * with its rename and write, a single step to other threads. Contents are handed out as copies,
 * never as references into the map.
 */
#pragma once

#include "engine/IStorage.h"

#include <map>
#include <mutex>

// A data folder held in memory, for benchmarks and tests that must not touch the disk. Safe to
// use from the save writer's thread and the frame at once, as a real folder is.
class MemoryStorage final : public IStorage {
public:
    std::string Folder() const override { return "(memory)"; }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        const std::lock_guard lock(_mutex);
        const auto found = _files.find(name);
        // A file over the limit is refused whole, not cut short, and looks the same to the caller
        // as a missing one.
        if (found == _files.end() || found->second.size() > maxBytes) {
            return std::nullopt;
        }
        return found->second;
    }
    bool Write(const std::string& name, const std::string& content) override {
        const std::lock_guard lock(_mutex);
        _files[name] = content;
        return true;
    }
    bool Exists(const std::string& name) const override {
        const std::lock_guard lock(_mutex);
        return _files.contains(name);
    }
    bool Delete(const std::string& name) override {
        const std::lock_guard lock(_mutex);
        // Erasing an absent name does nothing, so deleting a missing file also succeeds.
        _files.erase(name);
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        const std::lock_guard lock(_mutex);
        return RenameLocked(from, to);
    }
    bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                 std::string&) override {
        const std::lock_guard lock(_mutex);
        // The old content is kept under previousName only if one is given. The result is ignored
        // because a first save has nothing to rename.
        if (!previousName.empty()) {
            RenameLocked(name, previousName);
        }
        _files[name] = content;
        return true;
    }
    std::optional<std::size_t> Size(const std::string& name) const override {
        const std::lock_guard lock(_mutex);
        const auto found = _files.find(name);
        return found == _files.end() ? std::nullopt : std::optional<std::size_t>(found->second.size());
    }
    bool Append(const std::string& name, const std::string& content) override {
        const std::lock_guard lock(_mutex);
        _files[name] += content;
        return true;
    }

private:
    // The caller must already hold _mutex: it is not recursive, so Replace would deadlock if it
    // went through Rename. An existing target is overwritten.
    bool RenameLocked(const std::string& from, const std::string& to) {
        const auto found = _files.find(from);
        if (found == _files.end()) {
            return false;
        }
        std::string content = std::move(found->second);
        _files.erase(found);
        _files[to] = std::move(content);
        return true;
    }

    mutable std::mutex _mutex;
    std::map<std::string, std::string> _files;
};
