#pragma once

#include <optional>
#include <string>

// Reads the bytes of a data file ("art/icons/gold.svg", "audio/coin.wav") for the backend: from
// the designer's data folder when one is set and holds the file, otherwise from the copy built
// into the binary. Owned by whoever draws or plays; it keeps nothing.
class AssetReader {
public:
    explicit AssetReader(std::string dataFolder = {}) : _dataFolder(std::move(dataFolder)) {}

    // The file's bytes, or nothing when neither the folder nor the binary has it.
    std::optional<std::string> Read(const std::string& path) const;
    const std::string& DataFolder() const { return _dataFolder; }

private:
    std::string _dataFolder;
};
