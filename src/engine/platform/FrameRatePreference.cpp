#include "engine/platform/FrameRatePreference.h"

#include "engine/IStorage.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* Key = "frameRate";
constexpr std::size_t MaxFileBytes = 16 * 1024;

bool Offered(int framesPerSecond) {
    return framesPerSecond == FrameRatePreference::Smooth || framesPerSecond == FrameRatePreference::Battery;
}

} // namespace

int FrameRatePreference::PlatformDefault() {
    // On every platform: the town moves slowly (walking figures, rising texts), so 30 frames a
    // second look nearly as smooth as 60 at about half the drawing; a player who wants every
    // display refresh chooses it in the settings.
    return Battery;
}

void FrameRatePreference::Load(const IStorage& storage, std::vector<std::string>& errors) {
    const auto content = storage.Read(FileName, MaxFileBytes);
    if (!content.has_value()) {
        return;
    }
    const nlohmann::json root = nlohmann::json::parse(*content, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string(FileName) + ": not a JSON object; the default frame rate is used");
        return;
    }
    const auto found = root.find(Key);
    if (found == root.end()) {
        return;
    }
    if (!found->is_number_integer() || !Offered(found->get<int>())) {
        errors.push_back(std::string(FileName) + ": \"" + Key + "\" must be " + std::to_string(Smooth) +
                         " or " + std::to_string(Battery));
        return;
    }
    _framesPerSecond = found->get<int>();
}

bool FrameRatePreference::Choose(int framesPerSecond, IStorage& storage) {
    if (!Offered(framesPerSecond)) {
        return false;
    }
    _framesPerSecond = framesPerSecond;
    // Other keys a later version may keep in the file are carried over.
    nlohmann::json root = nlohmann::json::object();
    if (const auto content = storage.Read(FileName, MaxFileBytes)) {
        nlohmann::json old = nlohmann::json::parse(*content, nullptr, false);
        if (!old.is_discarded() && old.is_object()) {
            root = std::move(old);
        }
    }
    root[Key] = framesPerSecond;
    return storage.Write(FileName, root.dump(2) + "\n");
}
