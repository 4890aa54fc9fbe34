#pragma once

#include <string>
#include <vector>

// The settings of this installation: the advertising service's game identifier and the game's
// store listing address. Defaults suit a desktop build; a "settings.json" in the data folder
// overrides them, and the command line overrides that.
struct GameSettings {
    static constexpr const char* FileName = "settings.json";

    std::string AdvertGameId = "quillbrook-desktop";
    std::string StoreListingAddress = "https://quillbrook.example/store";

    // Reads the keys "advertGameId" and "storeListingAddress" over the current values. A missing
    // file changes nothing; a damaged one or a wrong type changes nothing and adds a message per
    // fault to `errors`.
    void ReadFile(const std::string& content, std::vector<std::string>& errors);
};
