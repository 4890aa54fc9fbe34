/*
 * Parses the settings text and overwrites only the fields whose keys hold acceptable values. Each
 * key is checked separately, so a fault in one adds its message and does not keep the other from
 * being read.
 */
#include "engine/platform/GameSettings.h"

#include <nlohmann/json.hpp>

void GameSettings::ReadFile(const std::string& content, std::vector<std::string>& errors) {
    // The final false turns off exceptions: malformed text gives a discarded value, which the next
    // test catches.
    const nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string(FileName) + ": not a JSON object; the default settings are used");
        return;
    }
    const auto readText = [&](const char* key, std::string& target, bool webAddress) {
        const auto found = root.find(key);
        // An absent key is no fault; the field keeps its current value.
        if (found == root.end()) {
            return;
        }
        if (!found->is_string() || found->get<std::string>().empty()) {
            errors.push_back(std::string(FileName) + ": \"" + key + "\" must be a non-empty text");
            return;
        }
        const std::string value = found->get<std::string>();
        // The address is handed to the system to open; only a web page is expected there.
        if (webAddress && value.rfind("https://", 0) != 0 && value.rfind("http://", 0) != 0) {
            // Reached when neither prefix stands at position 0. The comparison is case-sensitive,
            // so an upper-case scheme is refused too.
            errors.push_back(std::string(FileName) + ": \"" + key + "\" must be a web address (https://...)");
            return;
        }
        target = value;
    };
    readText("advertGameId", AdvertGameId, false);
    readText("storeListingAddress", StoreListingAddress, true);
}
