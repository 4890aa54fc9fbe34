/*
 * Tries the data folder before the embedded copy, so a folder may hold just the files it
 * overrides.
 */
#include "engine/sdl/AssetReader.h"

#include "engine/EmbeddedAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::optional<std::string> AssetReader::Read(const std::string& path) const {
    if (!_dataFolder.empty()) {
        std::ifstream in(std::filesystem::path(_dataFolder) / path, std::ios::binary);
        // An empty file still counts as found and gives an empty string.
        if (in) {
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    if (const auto embedded = FindEmbeddedAsset(path)) {
        return std::string(*embedded);
    }
    return std::nullopt;
}
