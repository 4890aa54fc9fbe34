#pragma once

#include "engine/IStorage.h"

#include <functional>
#include <memory>

// A data folder that forwards to another and tells, after every change that succeeded (a save
// written, a file renamed, copied, removed or appended to), so a platform whose files live in
// memory can copy them to lasting storage afterwards. The browser build wraps its folder in one;
// the desktop needs none. Owns the folder it wraps.
class WatchedStorage final : public IStorage {
public:
    WatchedStorage(std::unique_ptr<IStorage> inner, std::function<void()> changed)
        : _inner(std::move(inner)), _changed(std::move(changed)) {}

    std::string Folder() const override { return _inner->Folder(); }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        return _inner->Read(name, maxBytes);
    }
    bool Exists(const std::string& name) const override { return _inner->Exists(name); }
    bool Write(const std::string& name, const std::string& content) override {
        return Changed(_inner->Write(name, content));
    }
    bool Delete(const std::string& name) override { return Changed(_inner->Delete(name)); }
    bool Rename(const std::string& from, const std::string& to) override {
        return Changed(_inner->Rename(from, to));
    }
    bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                 std::string& problem) override {
        return Changed(_inner->Replace(name, content, previousName, problem));
    }
    std::optional<std::size_t> Size(const std::string& name) const override { return _inner->Size(name); }
    bool Append(const std::string& name, const std::string& content) override {
        return Changed(_inner->Append(name, content));
    }

private:
    bool Changed(bool succeeded) {
        if (succeeded && _changed) {
            _changed();
        }
        return succeeded;
    }

    std::unique_ptr<IStorage> _inner;
    std::function<void()> _changed;
};
