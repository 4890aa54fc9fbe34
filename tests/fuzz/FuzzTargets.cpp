#include "fuzz/FuzzTargets.h"

#include "app/GameSession.h"
#include "app/RunSetup.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "engine/EmbeddedAssets.h"
#include "engine/FakeClock.h"
#include "engine/GameObject.h"
#include "engine/MemoryStorage.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "persistence/SaveFileFormat.h"
#include "persistence/SaveFileRepair.h"
#include "persistence/SaveFileStore.h"

#include <map>
#include <memory>

namespace {

// Long enough for the scripted player to open chests, send boats and start an adventure on a
// rich save (it acts twice a second); short enough for a few dozen inputs a second.
constexpr double PlaySeconds = 4.0;
constexpr float FrameSeconds = 1.0f / 30.0f;

// Services of one run: a fixed clock and seed, a folder in memory, a quiet log. Undone at the end
// so that no state leaks from one input to the next.
class Sandbox {
public:
    explicit Sandbox(std::string_view save) {
        Services::Logger().SetEcho(false);
        auto clock = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 3, 1, 12));
        _clock = clock.get();
        Services::SetClock(std::move(clock));
        auto storage = std::make_unique<MemoryStorage>();
        if (!save.empty()) {
            storage->Write(SaveFileStore::SaveName, std::string(save));
        }
        Services::SetStorage(std::move(storage));
        Services::SetRandom(std::make_unique<SeededRandom>(7));
    }
    ~Sandbox() { Services::Reset(); }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    FakeClock& Clock() { return *_clock; }

private:
    FakeClock* _clock = nullptr;
};

// Plays the started session with the scripted player, then loses focus, which saves.
void Play(GameSession& session, FakeClock& clock) {
    RunSetup::AttachAutoPlayer(session, nullptr);
    World& world = session.world();
    const int frames = static_cast<int>(PlaySeconds / FrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(FrameSeconds);
        world.Step(FrameSeconds);
    }
    world.SetApplicationFocus(false);
}

// The save the game wrote must read back and hold nothing the loader would have to correct.
void CheckWrittenSave(GameSession& session, std::vector<std::string>& problems) {
    const auto text = Services::Storage().Read(SaveFileStore::SaveName, SaveFileFormat::MaxBytes);
    if (!text) {
        problems.push_back("the game wrote no save.json");
        return;
    }
    std::string error;
    std::vector<std::string> missing;
    auto file = SaveFileFormat::Read(*text, SaveFileStore::SaveName, error, missing);
    if (!file) {
        problems.push_back("the written save.json does not read back: " + error);
        return;
    }
    for (const std::string& key : missing) {
        problems.push_back("the written save.json lacks " + key);
    }
    GameObject& startup = *session.world().Find("Startup");
    const SaveFileRepair repair(*startup.GetComponent<DataProvider>(),
                                *startup.GetComponent<StoriesDataProvider>(),
                                *startup.GetComponent<HeroesDataProvider>());
    for (const std::string& correction : repair.Repair(*file)) {
        problems.push_back("the written save.json needs a correction: " + correction);
    }
}

// Starts the game on the save (or a new one), plays it and checks what it wrote. A refused
// catalogue is a finding only when it is the shipped one.
std::vector<std::string> RunGame(GameOptions options, std::string_view save, bool shippedCatalogue) {
    std::vector<std::string> problems;
    Sandbox sandbox(save);
    GameSession session(std::move(options));
    if (!session.Start()) {
        if (!shippedCatalogue) {
            return problems;
        }
        problems.push_back("the catalogue was refused: " + (session.ContentErrors().empty()
                                                                ? std::string("no error given")
                                                                : session.ContentErrors().front()));
        return problems;
    }
    Play(session, sandbox.Clock());
    CheckWrittenSave(session, problems);
    return problems;
}

std::map<std::string, std::string> ShippedCatalogue() {
    const std::string prefix = "catalogue/";
    std::map<std::string, std::string> files;
    for (const auto& asset : EmbeddedAssets()) {
        const std::string_view name = asset.Name;
        if (name.starts_with(prefix) && name.ends_with(".json")) {
            files.emplace(std::string(name.substr(prefix.size())), std::string(asset.Content));
        }
    }
    return files;
}

} // namespace

namespace FuzzTargets {

std::vector<std::string> LoadSave(std::string_view input) {
    GameOptions options;
    options.WithInterface = true;
    return RunGame(std::move(options), input, true);
}

std::vector<std::string> LoadCatalogue(std::string_view input) {
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return {};
    }
    auto files = ShippedCatalogue();
    const auto replaced = files.find(std::string(input.substr(0, lineEnd)));
    if (replaced == files.end()) {
        return {};
    }
    replaced->second = std::string(input.substr(lineEnd + 1));

    GameOptions options;
    options.CatalogueTexts = std::move(files);
    options.AlwaysNewGame = true;
    // Half the inputs play a fresh game, half one with everything unlocked and at the top levels.
    options.TestMode = input.size() % 2 == 1;
    options.WithInterface = true;
    return RunGame(std::move(options), {}, false);
}

std::vector<std::string> ShippedCatalogueSeeds() {
    std::vector<std::string> seeds;
    for (const auto& [name, text] : ShippedCatalogue()) {
        seeds.push_back(name + "\n" + text);
    }
    return seeds;
}

} // namespace FuzzTargets
