#include "engine/platform/GameSettings.h"

#include <nlohmann/json.hpp>

void GameSettings::ReadFile(const std::string& content, std::vector<std::string>& errors) {
    const nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string(FileName) + ": not a JSON object; the default settings are used");
        return;
    }
    const auto readText = [&](const char* key, std::string& target) {
        const auto found = root.find(key);
        if (found == root.end()) {
            return;
        }
        if (!found->is_string() || found->get<std::string>().empty()) {
            errors.push_back(std::string(FileName) + ": \"" + key + "\" must be a non-empty text");
            return;
        }
        target = found->get<std::string>();
    };
    readText("advertGameId", AdvertGameId);
    readText("storeListingAddress", StoreListingAddress);
}
