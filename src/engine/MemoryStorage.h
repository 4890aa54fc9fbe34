#pragma once

#include "engine/IStorage.h"

#include <map>

// A data folder held in memory, for benchmarks and tests that must not touch the disk.
class MemoryStorage final : public IStorage {
public:
    std::string Folder() const override { return "(memory)"; }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        const auto found = _files.find(name);
        if (found == _files.end() || found->second.size() > maxBytes) {
            return std::nullopt;
        }
        return found->second;
    }
    bool Write(const std::string& name, const std::string& content) override {
        _files[name] = content;
        return true;
    }
    bool Exists(const std::string& name) const override { return _files.contains(name); }
    bool Delete(const std::string& name) override {
        _files.erase(name);
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        const auto found = _files.find(from);
        if (found == _files.end()) {
            return false;
        }
        _files[to] = found->second;
        _files.erase(from);
        return true;
    }
    bool Copy(const std::string& from, const std::string& to) override {
        const auto found = _files.find(from);
        if (found == _files.end()) {
            return false;
        }
        _files[to] = found->second;
        return true;
    }

    bool Append(const std::string& name, const std::string& content) override {
        _files[name] += content;
        return true;
    }

private:
    std::map<std::string, std::string> _files;
};
