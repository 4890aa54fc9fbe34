/*
 * Gives a test its own folder on disk and small helpers to write, read and list files in it. Names
 * are relative to that folder, and its life is tied to the object, so paths taken from it are of
 * no use afterwards.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    // Draws new random numbers until the name is not taken, so a folder left by another run is not
    // reused.
    TempFolder() {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        do {
            _path = base / ("quillbrook-test-" + std::to_string(seed()));
        } while (std::filesystem::exists(_path));
        std::filesystem::create_directories(_path);
    }
    // The error_code overload reports failure without throwing a filesystem error, which would end
    // the program if it left a destructor.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would share the path, and the first one destroyed would delete the other's files.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string String() const { return _path.string(); }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    void Write(const std::string& name, const std::string& content) const {
        // Creates parent folders first, so a name such as "catalogue/a.json" works in a fresh
        // folder.
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << content;
    }
    // A missing file reads as empty text, just like an empty file; Exists tells them apart.
    std::string Read(const std::string& name) const {
        std::ifstream in(_path / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(_path / name); }
    void Remove(const std::string& name) const { std::filesystem::remove(_path / name); }
    // Empties the folder, keeping the folder itself.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            std::filesystem::remove_all(entry.path());
        }
    }
    // The names of the files whose name contains `fragment`, sorted.
    std::vector<std::string> FilesNamed(const std::string& fragment) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            const std::string name = entry.path().filename().string();
            if (name.find(fragment) != std::string::npos) {
                names.push_back(name);
            }
        }
        // Directory order is unspecified, so sorting makes the result comparable. Subfolders are
        // not searched.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};
