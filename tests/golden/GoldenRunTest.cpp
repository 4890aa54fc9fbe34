// A regression run: a saved mid-game is loaded, played headless by the scripted player for a
// fixed time with a fixed seed, and a stable text summary of the state is compared with the
// expected file beside the fixture. A deliberate change of the rules or the default catalogue
// updates the expected file in the same commit: run the test with QB_UPDATE_GOLDEN=1.
#include "app/AutoPlayer.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "core/DataProvider.h"
#include "core/EconomyManager.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/GameObject.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path GoldenFolder = std::filesystem::path(QB_SOURCE_DIR) / "tests" / "golden";

// 17 significant digits tell any two different doubles apart, so even a change in the last bit
// shows up in the comparison.
std::string Exact(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Writes the records in the order in which the data holds them, so a changed order alters the text
// just as a changed value does. Flags come out as 0 or 1.
std::string StableSummary(const DataProvider& data, const AutoPlayer& player) {
    std::ostringstream out;
    out << "player level " << data.PlayerData.Level << " exp " << Exact(data.PlayerData.Exp) << "\n";
    out << "balances";
    for (const double balance : data.EconomyData.Resources) {
        out << " " << Exact(balance);
    }
    out << "\n";
    for (const auto& generator : data.GeneratorsData) {
        out << "generator " << generator.ID << " unlocked " << generator.Unlocked << " active "
            << generator.Active << " level " << generator.CurrentLevel << " tier " << generator.CurrentTier
            << " upgrading " << generator.BeingUpgraded << " upgradeTicks " << generator.CurrentUpgradeTicks
            << " generateTicks " << generator.CurrentGenerateTicks << " stored";
        for (const double stored : generator.StoredResources) {
            out << " " << Exact(stored);
        }
        out << "\n";
    }
    for (const auto& upgrade : data.UpgradesData) {
        out << "upgrade " << upgrade.ID << " level " << upgrade.Level << "\n";
    }
    for (const auto& unit : data.QuestUnitsData) {
        // The quest is read only for a unit that is on one; an idle unit prints 0 in its place.
        out << "quest unit " << unit.ID << " unlocked " << unit.Unlocked << " quest "
            << (unit.IsOnQuest() ? unit.CurrentQuest->ID : 0) << " ticks " << unit.CurrentQuestTicks << "\n";
    }
    for (const auto& character : data.CharacterTypesData) {
        out << "character " << character.ID << " unlocked " << character.Unlocked << " points "
            << character.UnlockPoints << "\n";
    }
    out << "chests";
    for (const int chests : data.IAPStoreData.CardsChests) {
        out << " " << chests;
    }
    out << "\n";
    for (const auto& achivement : data.AchivementsData) {
        out << "achievement " << achivement.ID << " level " << achivement.Level << " collected "
            << achivement.CollectedIndex << " points " << Exact(achivement.CurrentPoints) << "\n";
    }
    for (const auto& milestone : player.Milestones()) {
        out << "at " << Exact(milestone.Time) << " " << milestone.Text << "\n";
    }
    return out.str();
}

TEST(GoldenRun, MidGameSavePlaysOnAsExpected) {
    Services::Logger().SetEcho(false);
    TempFolder folder;
    // The session works on a copy in a temporary folder, so its own saving cannot overwrite the
    // fixture.
    std::filesystem::copy_file(GoldenFolder / "midgame_save.json", folder / "save.json");
    const auto fixture = nlohmann::json::parse(std::ifstream(GoldenFolder / "midgame_save.json"));
    // Two minutes away from the moment of the save.
    const DateTime saved{fixture["savedDate"]["value"].get<std::int64_t>()};
    auto clockOwner = std::make_unique<FakeClock>(saved.AddSeconds(120));
    // The reference is taken before the pointer is moved into Services. It stays good as long as
    // Services holds this clock, which is until Reset.
    FakeClock& clock = *clockOwner;
    Services::SetClock(std::move(clockOwner));
    Services::SetStorage(std::make_unique<FileStorage>(folder.String()));
    // Clock, storage and random source are all replaced before the session is created, so loading
    // and the first rolls already use them.
    Services::SetRandom(std::make_unique<SeededRandom>(2026));
    std::string summary;
    {
        // The inner scope destroys the session before Services::Reset, while the services it was
        // started with are still in place.
        GameSession session(GameOptions{});
        ASSERT_TRUE(session.Start());
        auto& autoPlayer = session.world().CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
        autoPlayer.Init(session.Managers(), session.HasInterface(), nullptr);
        // The runner gets the very clock that Services holds, so the session and the runner share
        // one time.
        HeadlessRunner(session, clock).Run(900.0);
        const auto& data = *session.world().Find("Startup")->GetComponent<DataProvider>();
        // Taken inside the scope, because the data and the player are components of the session's
        // world and go with it.
        summary = StableSummary(data, autoPlayer);
    }
    Services::Reset();

    const auto expectedPath = GoldenFolder / "midgame_expected.txt";
    // Only the presence of the variable counts, not its value. The temporary stream closes at the
    // end of the statement, so the new text is on disk before it is read back below, and an
    // updating run compares the summary with itself.
    if (std::getenv("QB_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(expectedPath) << summary;
    }
    std::ifstream expectedFile(expectedPath);
    std::ostringstream expected;
    // If the expected file cannot be opened, nothing is copied and the comparison below fails
    // against an empty text.
    expected << expectedFile.rdbuf();
    EXPECT_EQ(summary, expected.str());
}

} // namespace
