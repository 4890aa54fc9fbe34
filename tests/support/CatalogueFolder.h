#pragma once

#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// A copy of the game's real catalogue in a temporary data folder (DIR/catalogue/*.json), which a
// test can change file by file before loading it with --data DIR.
class CatalogueFolder {
public:
    CatalogueFolder() {
        const std::filesystem::path source = std::filesystem::path(QB_SOURCE_DIR) / "data" / "catalogue";
        std::filesystem::create_directories(_folder / "catalogue");
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            std::filesystem::copy_file(entry.path(), _folder / "catalogue" / entry.path().filename());
        }
    }

    // The data folder to hand to the loader.
    std::string DataFolder() const { return _folder.String(); }
    std::filesystem::path File(const std::string& file) const { return _folder / ("catalogue/" + file); }

    // Reads catalogue/<file>, lets `change` edit it and writes it back.
    void Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& change) const {
        const auto path = File(file);
        nlohmann::ordered_json json;
        {
            std::ifstream in(path);
            json = nlohmann::ordered_json::parse(in);
        }
        change(json);
        std::ofstream(path) << json.dump(2);
    }
    void WriteRaw(const std::string& file, const std::string& text) const {
        _folder.Write("catalogue/" + file, text);
    }

private:
    TempFolder _folder;
};
