#pragma once

#include "engine/IStorage.h"

#include <map>
#include <memory>
#include <string>

// Forwards to a real data folder and counts the writes of each file, so tests can see when the
// game saves. `FailWrites` makes every write fail, as a full disk would. The counts are read
// once the save writer has finished.
class RecordingStorage final : public IStorage {
public:
    explicit RecordingStorage(std::unique_ptr<IStorage> inner) : _inner(std::move(inner)) {}

    std::string Folder() const override { return _inner->Folder(); }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        return _inner->Read(name, maxBytes);
    }
    bool Write(const std::string& name, const std::string& content) override {
        ++_writes[name];
        return !FailWrites && _inner->Write(name, content);
    }
    bool Exists(const std::string& name) const override { return _inner->Exists(name); }
    bool Delete(const std::string& name) override { return _inner->Delete(name); }
    bool Rename(const std::string& from, const std::string& to) override { return _inner->Rename(from, to); }
    bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                 std::string& problem) override {
        ++_writes[name];
        if (FailWrites) {
            problem = "no space left on the test's device";
            return false;
        }
        return _inner->Replace(name, content, previousName, problem);
    }
    bool Append(const std::string& name, const std::string& content) override {
        ++_appends[name];
        return !FailWrites && _inner->Append(name, content);
    }

    int WritesOf(const std::string& name) const {
        const auto found = _writes.find(name);
        return found == _writes.end() ? 0 : found->second;
    }

    int AppendsOf(const std::string& name) const {
        const auto found = _appends.find(name);
        return found == _appends.end() ? 0 : found->second;
    }

    bool FailWrites = false;

private:
    std::unique_ptr<IStorage> _inner;
    std::map<std::string, int> _writes;
    std::map<std::string, int> _appends;
};
