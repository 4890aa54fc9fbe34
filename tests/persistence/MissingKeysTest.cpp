// One changed byte in a key name must not cost the value under it, then the good backup: a save
// that lacks a key the game always writes is damaged like one that does not parse. The real game
// is started on a real save of two hours of play in a real data folder.
#include "core/HeroesDataProvider.h"
#include "engine/GameObject.h"
#include "persistence/PlayedSave.h"
#include "persistence/SaveFileStore.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The object a path such as "savedGenerators/0" leads to.
Json& At(Json& save, const std::string& path) {
    return path.empty() ? save : save[Json::json_pointer("/" + path)];
}

// Renames one key in place, keeping the order of the others.
void Rename(Json& save, const std::string& object, const std::string& from, const std::string& to) {
    Json& parent = At(save, object);
    Json renamed = Json::object();
    for (auto& [key, value] : parent.items()) {
        renamed[key == from ? to : key] = value;
    }
    parent = renamed;
}

class MissingKeysTest : public GameFixture {
public:
    using GameFixture::Data;
    using GameFixture::Manager;
    HeroesDataProvider& Heroes() {
        return *session->world().Find("Startup")->GetComponent<HeroesDataProvider>();
    }

    // Starts the game on the files given (no backup when there is none), on the clock of the
    // played save's date, so that no time away moves what is checked.
    void StartOn(const std::string& save, const std::optional<std::string>& backup) {
        saveFolder.Clear();
        clock->Set(DateTime{PlayedSave()["savedDate"]["value"].get<std::int64_t>()});
        saveFolder.Write(SaveFileStore::SaveName, save);
        if (backup) {
            saveFolder.Write(SaveFileStore::BackupName, *backup);
        }
        Services::Logger().Clear();
        StartGame();
    }

    // What the game writes on losing focus.
    Json Written() {
        session->world().SetApplicationFocus(false);
        return Json::parse(saveFolder.Read(SaveFileStore::SaveName));
    }
};

TEST_F(MissingKeysTest, ASaveWithARenamedKeyIsKeptAsideAndTheBackupIsLoaded) {
    struct Case {
        const char* Object;
        const char* Key;
        const char* Renamed;
        const char* MissingPath;
        std::function<void(MissingKeysTest&)> Check;
    };
    const std::vector<Case> cases = {
        {"savedPlayerData", "Level", "Levdl", "savedPlayerData.Level",
         [](MissingKeysTest& t) { EXPECT_EQ(t.Data().PlayerData.Level, 13); }},
        {"savedEconomyData", "Resources", "Resourcds", "savedEconomyData.Resources",
         [](MissingKeysTest& t) { EXPECT_EQ(t.Data().EconomyData.Resources[Gems], 4.0); }},
        {"savedGenerators/0", "CurrentLevel", "CurrentLevdl", "savedGenerators[0].CurrentLevel",
         [](MissingKeysTest& t) { EXPECT_EQ(t.Data().GeneratorsData[0].CurrentLevel, 514); }},
        {"", "savedUpgrades", "savedUpgradds", "savedUpgrades",
         [](MissingKeysTest& t) { EXPECT_EQ(t.Data().UpgradesData[0].Level, 10); }},
        {"savedHeroes/4", "Level", "Levdl", "savedHeroes[4].Level",
         [](MissingKeysTest& t) { EXPECT_EQ(t.Heroes().HeroesData[4].CurrentLevel, 30); }},
        // The deepest key of the file: a save dated 1601 would give every generator a day away.
        {"savedDate", "value", "valud", "savedDate.value",
         [](MissingKeysTest& t) {
             EXPECT_EQ(*t.Manager<PersistencyManager>().LoadedSaveDate(),
                       DateTime{PlayedSave()["savedDate"]["value"].get<std::int64_t>()});
         }},
    };
    for (const Case& renaming : cases) {
        SCOPED_TRACE(renaming.Renamed);
        Json damaged = PlayedSave();
        Rename(damaged, renaming.Object, renaming.Key, renaming.Renamed);
        StartOn(damaged.dump(), PlayedSave().dump());

        renaming.Check(*this);
        EXPECT_EQ(saveFolder.FilesNamed("save.damaged").size(), 1u);
        EXPECT_TRUE(Services::Logger().Contains(std::string("lacks 1 key the game always writes: ") +
                                                renaming.MissingPath));
        EXPECT_TRUE(Services::Logger().Contains("loaded the saved game from save.backup.json"));
        // The first save carries the backup's progress, not the renamed file's defaults.
        EXPECT_EQ(Written()["savedPlayerData"]["Level"], 13);
    }
}

TEST_F(MissingKeysTest, WhenTheBackupIsDamagedTooTheMoreCompleteFileIsLoadedAndEveryMissingKeyLogged) {
    // The two files differ in their gems, which tells which one was loaded.
    const auto lacking = [](const std::vector<std::pair<const char*, const char*>>& keys, double gems) {
        Json save = PlayedSave();
        save["savedEconomyData"]["Resources"][Gems] = gems;
        for (const auto& [object, key] : keys) {
            At(save, object).erase(key);
        }
        return save.dump();
    };
    const std::string truncated = PlayedSave().dump().substr(0, 500);
    struct Case {
        const char* Name;
        std::string Save;
        std::optional<std::string> Backup;
        double LoadedGems;
        std::vector<std::string> Logged;
    };
    const std::vector<Case> cases = {
        {"the save lacks less",
         lacking({{"savedPlayerData", "Exp"}}, 4.0),
         lacking({{"savedPlayerData", "Exp"}, {"savedGenerators/3", "Active"}}, 7.0),
         4.0,
         {"save.json in " + saveFolder.String() + " lacks 1 key the game always writes: savedPlayerData.Exp",
          "lacks 2 keys the game always writes: savedPlayerData.Exp, savedGenerators[3].Active",
          "; loaded the more complete save.damaged-"}},
        {"the backup lacks less",
         lacking({{"savedTeams/0", "AssignedHeroes"}, {"", "DailyRewardIndex"}}, 4.0),
         lacking({{"", "DailyRewardIndex"}}, 7.0),
         7.0,
         {"lacks 2 keys the game always writes: savedTeams[0].AssignedHeroes, DailyRewardIndex",
          "save.backup.json in " + saveFolder.String() +
              " lacks 1 key the game always writes: DailyRewardIndex",
          "; loaded the more complete save.backup.damaged-"}},
        {"the backup does not parse",
         lacking({{"savedAdventures/2", "CurrentAdventureTime"}}, 4.0),
         truncated,
         4.0,
         {"lacks 1 key the game always writes: savedAdventures[2].CurrentAdventureTime",
          "save.backup.json in " + saveFolder.String() + " not valid JSON",
          "; loaded the more complete save.damaged-"}},
        {"there is no backup",
         lacking({{"savedRewardsData/LastVideoRevardTimestampChest", "value"}}, 4.0),
         std::nullopt,
         4.0,
         {"lacks 1 key the game always writes: savedRewardsData.LastVideoRevardTimestampChest.value",
          "; loaded the more complete save.damaged-"}},
    };
    for (const Case& files : cases) {
        SCOPED_TRACE(files.Name);
        StartOn(files.Save, files.Backup);
        EXPECT_EQ(Data().EconomyData.Resources[Gems], files.LoadedGems);
        EXPECT_EQ(Data().PlayerData.Level, 13);
        for (const std::string& line : files.Logged) {
            EXPECT_TRUE(Services::Logger().Contains(line)) << "missing log line: " << line;
        }
        // Neither damaged file is written over: both stay aside for a closer look.
        EXPECT_EQ(saveFolder.FilesNamed("damaged").size(), files.Backup ? 2u : 1u);
        EXPECT_EQ(Written()["savedEconomyData"]["Resources"][Gems], files.LoadedGems);
    }
}

TEST_F(MissingKeysTest, KeysAddedAfterTheFirstFilesMayBeAbsentAndUnknownKeysAreIgnored) {
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> cases = {
        {"no unturned chest cards", [](Json& s) { s.erase("UnclaimedRewardCards"); }},
        {"no chest stock", [](Json& s) { s.erase("CardsChests"); }},
        {"no achievement video slots",
         [](Json& s) { s["savedRewardsData"].erase("AchivementVideoConsumed"); }},
        {"unknown keys at every depth",
         [](Json& s) {
             s["Weather"] = "rain";
             s["savedGenerators"][2]["Colour"] = 3;
             s["savedDate"]["zone"] = "UTC";
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Json save = PlayedSave();
        change(save);
        StartOn(save.dump(), std::nullopt);
        EXPECT_TRUE(Services::Logger().Contains("Loaded the saved game from save.json"));
        EXPECT_TRUE(saveFolder.FilesNamed("damaged").empty());
        EXPECT_EQ(Data().PlayerData.Level, 13);
    }
}

} // namespace
