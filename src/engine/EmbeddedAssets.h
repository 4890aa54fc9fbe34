#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A data file compiled into the binary, named by its path under data/ ("catalogue/game.json").
struct EmbeddedAsset {
    std::string_view Name;
    std::string_view Content;
};

// Every embedded data file, in path order. Defined by the build.
const std::vector<EmbeddedAsset>& EmbeddedAssets();

// The content of one embedded file, or nothing.
inline std::optional<std::string_view> FindEmbeddedAsset(std::string_view name) {
    for (const auto& asset : EmbeddedAssets()) {
        if (asset.Name == name) {
            return asset.Content;
        }
    }
    return std::nullopt;
}
