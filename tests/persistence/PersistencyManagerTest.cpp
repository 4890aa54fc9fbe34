/*
 * Drives the persistency manager through new games, saves, loads and restarts, and checks both the
 * live records and the files left in a scratch folder. Most tests save one catalogue of records,
 * then load into a second one through a manager of its own, as a later run of the game would. The
 * folder, clock and logger are shared by both, so their state carries over from step to step and
 * some loops reset it. File contents are often replaced by hand between a save and a load to stand
 * for damage, and the log is checked for the reason given.
 */
#include "core/Resources.h"
#include "persistence/LiveStateMatcher.h"
#include "persistence/SaveFileFormat.h"
#include "persistence/SaveFileStore.h"
#include "persistence/SaveTestFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Save = SaveFileStore::SaveName;
constexpr const char* Backup = SaveFileStore::BackupName;

using PersistencyManagerTest = SaveTest;

TEST_F(PersistencyManagerTest, NewGamePutsEveryRecordInItsFirstState) {
    // One hour east of UTC: the long-ago dates are midnight local time, an hour before midnight UTC.
    Services::SetClock(std::make_unique<FakeClock>(Start, 3600));
    // Midnight at one hour east is 23:00 UTC on 31 December 2018, hence the 3600 seconds taken
    // off. A date built from UTC midnight without regard to the clock's offset would differ by
    // that hour.
    const DateTime longAgo = DateTime::FromUtcCalendar(2019, 1, 1).AddSeconds(-3600);

    // One row per pair of flags handed to StartNewGame, with the values that depend on them. What
    // is the same for every pair is checked further down without a field here.
    struct Case {
        bool TestMode;
        bool UnlockedAllCharacters;
        std::vector<double> Resources;
        int FirstChests;
        int PlayerLevel;
        int GeneratorLevel;
        int GeneratorTier;
        std::vector<bool> GeneratorsUnlocked;
        bool CharactersUnlocked;
        int UnlockPoints;
        bool StoriesFinished;
        std::vector<int> UpgradeLevels;
    };
    // Indexes 0 and 8 are open in a normal game, so the check must go by position and not by a
    // count from the front.
    const std::vector<bool> firstAndNinth = {true, false, false, false, false, false, false, false, true};
    const std::vector<bool> all(9, true);
    // Test mode alone decides resources, chests, levels, tiers and stories. Characters are
    // unlocked, with 10 points, when either flag is set, which is why the last two rows are the
    // same: the second flag adds nothing to test mode.
    const std::vector<Case> cases = {
        {false, false, {0, 0, 0, 2}, 0, 0, 0, 0, firstAndNinth, false, 0, false, {0, 0}},
        {false, true, {0, 0, 0, 2}, 0, 0, 0, 0, firstAndNinth, true, 10, false, {0, 0}},
        {true, false, {10000, 900, 100, 2}, 100, 49, 195, 10, all, true, 10, true, {5, 8}},
        {true, true, {10000, 900, 100, 2}, 100, 49, 195, 10, all, true, 10, true, {5, 8}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(std::string("test mode ") + (expected.TestMode ? "on" : "off") + ", all characters " +
                     (expected.UnlockedAllCharacters ? "on" : "off"));
        // A fresh scrambled catalogue per row makes sure the expected values come from
        // StartNewGame, not from a record's defaults or from the row before.
        TestCatalogue catalogue;
        catalogue.Scramble(3);
        QuestData& quest = catalogue.Data.QuestsData[0];
        // The links are set as live pointers, for the adventure in both directions, so that the
        // null checks below prove StartNewGame clears them on the unit, the team and the
        // adventure.
        catalogue.Data.QuestUnitsData[0].CurrentQuest = &quest;
        catalogue.Heroes.HeroTeamsData[0].CurrentAdventure = &catalogue.Heroes.AdventuresData[0];
        catalogue.Heroes.AdventuresData[0].TeamOnAdventure = &catalogue.Heroes.HeroTeamsData[0];
        // These three flags are raised because a new game must not touch them. Left false, they
        // could not show the difference between being kept and being reset.
        catalogue.Data.GameData.RateMeVisited = true;
        catalogue.Data.IAPStoreData.PromoDisplayed = true;
        catalogue.Heroes.MainHeroData.VideoTimeSkipUsed = true;
        auto manager = MakeManager(catalogue);
        manager->StartNewGame(expected.TestMode, expected.UnlockedAllCharacters);

        const DataProvider& data = catalogue.Data;
        EXPECT_EQ(data.EconomyData.Resources, expected.Resources);
        EXPECT_EQ(data.PlayerData.Level, expected.PlayerLevel);
        EXPECT_EQ(data.PlayerData.Exp, 0.0);
        EXPECT_EQ(data.IAPStoreData.CardsChests, (std::vector<int>{expected.FirstChests, 0, 0}));
        for (std::size_t i = 0; i < data.GeneratorsData.size(); ++i) {
            const GeneratorData& generator = data.GeneratorsData[i];
            EXPECT_EQ(generator.CurrentLevel, expected.GeneratorLevel);
            EXPECT_EQ(generator.CurrentTier, expected.GeneratorTier);
            EXPECT_EQ(generator.Unlocked, expected.GeneratorsUnlocked[i]) << "generator " << i;
            EXPECT_EQ(generator.StoredResources, (std::vector<double>{0, 0}));
            EXPECT_FALSE(generator.Active || generator.BeingUpgraded);
            EXPECT_EQ(generator.CurrentGenerateTicks + generator.CurrentUpgradeTicks, 0);
        }
        for (const CharacterTypeData& character : data.CharacterTypesData) {
            EXPECT_EQ(character.Unlocked, expected.CharactersUnlocked);
            EXPECT_EQ(character.UnlockPoints, expected.UnlockPoints);
        }
        for (const StoryData& story : catalogue.Stories.StoriesData) {
            EXPECT_EQ(story.Finished, expected.StoriesFinished);
            EXPECT_FALSE(story.RightChoicePicked);
        }
        EXPECT_EQ(data.UpgradesData[0].Level, expected.UpgradeLevels[0]);
        EXPECT_EQ(data.UpgradesData[1].Level, expected.UpgradeLevels[1]);

        // The same in every mode.
        EXPECT_EQ(DateTime(data.VideoData.LastVideoRevardTimestamp), longAgo);
        EXPECT_EQ(DateTime(data.VideoData.LastVideoRevardTimestampChest), longAgo);
        EXPECT_EQ(DateTime(data.VideoData.LastVideoRevardTimestampSkipTime), longAgo);
        EXPECT_EQ(DateTime(data.GameData.LastDailyRewardCollectedTimestamp), longAgo);
        // Unlike the other dates this one is the clock's present time, not the long-ago date, so
        // the two must not be merged into one reset value.
        EXPECT_EQ(DateTime(data.IAPStoreData.LastTimePromoWasProposed), Start);
        EXPECT_EQ(data.GameData.DailyRewardIndex, 0);
        EXPECT_FALSE(data.GameData.ConsentGiven);
        EXPECT_EQ(data.VideoData.AchivementVideoConsumed, std::vector<bool>(20, false));
        for (const QuestUnitData& unit : data.QuestUnitsData) {
            EXPECT_FALSE(unit.Unlocked || unit.IsOnQuest());
            EXPECT_EQ(unit.CurrentQuestTicks + unit.LoadedQuestId, 0);
        }
        for (const AchivementData& achivement : data.AchivementsData) {
            EXPECT_EQ(achivement.Level, 0);
            EXPECT_EQ(achivement.CurrentPoints, 0.0);
            // The first state of this index is -1, while the level beside it starts at 0. The file
            // carries the same -1.
            EXPECT_EQ(achivement.CollectedIndex, -1);
        }
        const HeroesDataProvider& heroes = catalogue.Heroes;
        EXPECT_FALSE(heroes.MainHeroData.AdventureRunning);
        EXPECT_EQ(heroes.MainHeroData.CurrentAdventure, 1);
        for (const HeroData& hero : heroes.HeroesData) {
            EXPECT_FALSE(hero.Unlocked);
            // Heroes go back to their own StartingLevel and not to a common number, and they stay
            // locked even in test mode or with all characters unlocked.
            EXPECT_EQ(hero.CurrentLevel, hero.StartingLevel);
        }
        for (const AdventureData& adventure : heroes.AdventuresData) {
            EXPECT_EQ(adventure.CurrentAdventureTime, 0);
            EXPECT_EQ(adventure.TeamOnAdventure, nullptr);
            // The pointer and the id are reset together here; for teams only the pointer is, as
            // the check on the second team's CurrentAdventureID below shows.
            EXPECT_EQ(adventure.TeamOnAdventureID, -1);
        }
        for (const HeroTeamData& team : heroes.HeroTeamsData) {
            EXPECT_EQ(team.AssignedHeroes, std::vector<int>(11, -1));
            EXPECT_EQ(team.CurrentAdventure, nullptr);
        }
        // Left as they were.
        EXPECT_TRUE(data.GameData.RateMeVisited);
        EXPECT_TRUE(data.IAPStoreData.PromoDisplayed);
        EXPECT_EQ(heroes.MainHeroData.CostToSkipAdventure, 1903);
        EXPECT_TRUE(heroes.MainHeroData.VideoTimeSkipUsed);
        // The id still holds 2 although the same team's CurrentAdventure pointer is null after a
        // new game. Code that runs between a new game and a load must therefore not take this id
        // as proof of a running adventure.
        EXPECT_EQ(heroes.HeroTeamsData[1].CurrentAdventureID, 2);
        // A new game writes nothing; the first save does.
        EXPECT_FALSE(Folder().Exists(Save));
    }
}

TEST_F(PersistencyManagerTest, SavedGameLoadsBackIntoIdenticalRecords) {
    TestCatalogue& played = Catalogue();
    played.Scramble(7);
    played.Data.EconomyData.Resources[Gold] = 1.5e300;
    ASSERT_TRUE(SaveNow(Manager(), Start));

    TestCatalogue loaded;
    // Another seed than the saved catalogue's, so a field that loading forgets keeps a foreign
    // value and fails the comparison, where an equal default might hide it.
    loaded.Scramble(2);
    auto manager = MakeManager(loaded);
    EXPECT_TRUE(manager->SaveExists());
    ASSERT_TRUE(manager->LoadGame());
    ExpectSameLiveState(played, loaded);
    // Compares the 64 bits of the number, so a last digit lost on the way through the JSON text
    // counts as a difference even at this size.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded.Data.EconomyData.Resources[Gold]),
              std::bit_cast<std::uint64_t>(1.5e300));
    EXPECT_TRUE(Services::Logger().Contains("Loaded the saved game from save.json in " + Folder().String()));
}

TEST_F(PersistencyManagerTest, FileMirrorsTheCatalogueAndStoresLinksAsIds) {
    TestCatalogue& played = Catalogue();
    Manager().StartNewGame(false, false);
    played.Data.QuestUnitsData[1].CurrentQuest = &played.Data.QuestsData[1];
    HeroTeamData& team = played.Heroes.HeroTeamsData[1];
    AdventureData& adventure = played.Heroes.AdventuresData[2];
    team.CurrentAdventure = &adventure;
    adventure.TeamOnAdventure = &team;
    played.Heroes.MainHeroData.AdventureRunning = true;
    ASSERT_TRUE(SaveNow(Manager(), Start));

    const Json file = Json::parse(Folder().Read(Save));
    // Each array is as long as the catalogue's own list. The keys must be spelled just as the file
    // spells them, savedAchviements included: the parsed file is const, and operator[] on a const
    // JSON object needs the key to exist.
    const std::vector<std::pair<const char*, std::size_t>> lengths = {
        {"savedGenerators", 9}, {"savedCharacters", 3}, {"savedQuestUnits", 3},
        {"savedStories", 2},    {"savedUpgrades", 2},   {"savedAchviements", 3},
        {"savedHeroes", 3},     {"savedTeams", 2},      {"savedAdventures", 3}};
    for (const auto& [key, length] : lengths) {
        EXPECT_EQ(file[key].size(), length) << key;
    }
    for (const Json& achivement : file["savedAchviements"]) {
        EXPECT_EQ(achivement["CollectedIndex"], -1);
    }
    // What stands for no link differs by kind: 0 for a quest, -1 for an adventure or a team. The
    // ids are not all positions either: the quest at index 1 is stored as 2 and the adventure at
    // index 2 as 3, while the team at index 1 is stored as 1.
    EXPECT_EQ(file["savedQuestUnits"][0]["QuestId"], 0);
    EXPECT_EQ(file["savedQuestUnits"][1]["QuestId"], 2);
    EXPECT_EQ(file["savedTeams"][0]["CurrentAdventureID"], -1);
    EXPECT_EQ(file["savedTeams"][1]["CurrentAdventureID"], 3);
    EXPECT_EQ(file["savedAdventures"][0]["TeamOnAdventureID"], -1);
    EXPECT_EQ(file["savedAdventures"][2]["TeamOnAdventureID"], 1);
    EXPECT_EQ(file["AdventureRunning"], true);
    EXPECT_EQ(file["AdventureRewardToCollect"], false);
    EXPECT_EQ(file["savedDate"]["value"], Start.FileTime);

    TestCatalogue loaded;
    loaded.Scramble(4);
    auto manager = MakeManager(loaded);
    ASSERT_TRUE(manager->LoadGame());
    // After a load the links are checked as ids, a unit's quest in LoadedQuestId, and not as
    // pointers.
    EXPECT_EQ(loaded.Data.QuestUnitsData[0].LoadedQuestId, 0);
    EXPECT_EQ(loaded.Data.QuestUnitsData[1].LoadedQuestId, 2);
    EXPECT_EQ(loaded.Heroes.HeroTeamsData[0].CurrentAdventureID, -1);
    EXPECT_EQ(loaded.Heroes.HeroTeamsData[1].CurrentAdventureID, 3);
    EXPECT_EQ(loaded.Heroes.AdventuresData[2].TeamOnAdventureID, 1);
}

TEST_F(PersistencyManagerTest, AbsentKeysAndShortArraysLeaveTheRestAsItWas) {
    TestCatalogue& catalogue = Catalogue();
    catalogue.Scramble(5);
    Folder().Write(
        Save, R"({"savedGenerators":[{"CurrentLevel":3,"Unlocked":true}],"savedEconomyData":{"Resources":[]},
        "savedUpgrades":[{"Level":1}],"DailyRewardIndex":4,"savedPlayerData":{},"savedDate":{"value":0}})");
    // The same seed gives a second catalogue equal to the first before the load, to compare
    // against whatever the file must leave alone.
    TestCatalogue before;
    before.Scramble(5);

    ASSERT_TRUE(Manager().LoadGame());
    const GeneratorData& first = catalogue.Data.GeneratorsData[0];
    EXPECT_EQ(first.CurrentLevel, 3);
    EXPECT_TRUE(first.Unlocked);
    EXPECT_EQ(first.CurrentTier, 0); // absent key: the default, as the file's record holds it
    // Within a record that is present, an absent number falls back to 0 but an absent array leaves
    // the live one as it was. StoredResources is missing from the file's generator and so keeps
    // its scrambled values.
    EXPECT_EQ(first.StoredResources, before.Data.GeneratorsData[0].StoredResources);
    // The file holds one generator of nine, so indexes 1 to 8 have no record and keep all they
    // had, here shown by their level.
    for (std::size_t i = 1; i < catalogue.Data.GeneratorsData.size(); ++i) {
        EXPECT_EQ(catalogue.Data.GeneratorsData[i].CurrentLevel, before.Data.GeneratorsData[i].CurrentLevel);
    }
    EXPECT_EQ(catalogue.Data.UpgradesData[0].Level, 1);
    EXPECT_EQ(catalogue.Data.UpgradesData[1].Level, before.Data.UpgradesData[1].Level);
    EXPECT_EQ(catalogue.Heroes.HeroesData[0].CurrentLevel, before.Heroes.HeroesData[0].CurrentLevel);
    EXPECT_EQ(catalogue.Data.EconomyData.Resources, before.Data.EconomyData.Resources);
    // These two arrays do not follow the rule for StoredResources: when their keys are absent they
    // are reset to their full length, three zeros and twenty false.
    EXPECT_EQ(catalogue.Data.IAPStoreData.CardsChests, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(catalogue.Data.VideoData.AchivementVideoConsumed, std::vector<bool>(20, false));
    EXPECT_EQ(catalogue.Data.GameData.DailyRewardIndex, 4);
    // An empty player record still counts as present, so its level becomes the default 0 and does
    // not stay at the scrambled value.
    EXPECT_EQ(catalogue.Data.PlayerData.Level, 0);
}

TEST_F(PersistencyManagerTest, ArraysLongerThanTheCatalogueAreReadUpToItsLength) {
    Json file = Json::object();
    file["savedPlayerData"] = Json::object();
    file["savedDate"]["value"] = 0;
    file["savedEconomyData"]["Resources"] = Json::array({1, 2, 3, 4, 5, 6});
    // Twelve records for nine generators and three heroes, numbered so that a shifted read shows:
    // generator 8 must get 60 + 8 = 68 and hero 2 must get 10 + 2 = 12. The first push_back turns
    // the null that operator[] creates into an array.
    for (int i = 0; i < 12; ++i) {
        file["savedGenerators"].push_back({{"CurrentLevel", 60 + i}, {"StoredResources", {7, 8, 9, 10, 11}}});
        file["savedHeroes"].push_back({{"Level", 10 + i}});
        file["savedQuestUnits"].push_back({{"QuestId", 1}});
        file["savedAdventures"].push_back({{"CurrentAdventureTime", 5}});
    }
    Folder().Write(Save, file.dump());

    ASSERT_TRUE(Manager().LoadGame());
    const DataProvider& data = Catalogue().Data;
    EXPECT_EQ(data.EconomyData.Resources, (std::vector<double>{1, 2, 3, 4}));
    ASSERT_EQ(data.GeneratorsData.size(), 9u);
    EXPECT_EQ(data.GeneratorsData[8].CurrentLevel, 68);
    // The inner array is cut as well: five values in the file, two slots in the generator. Nothing
    // grows to fit the file.
    EXPECT_EQ(data.GeneratorsData[8].StoredResources, (std::vector<double>{7, 8}));
    EXPECT_EQ(Catalogue().Heroes.HeroesData[2].CurrentLevel, 12);
}

struct DamagedCase {
    const char* Name;
    std::string Content;
    // A part of the log line that must name this reason, so a case that is refused for some other
    // reason fails.
    const char* Problem;
};

// The contents fail at different stages. Cutting 40 characters removes the closing brace. The text
// "forty" parses but has the wrong type, and the log names its path. The 5000 nested brackets are
// balanced and valid JSON, so depth alone must refuse them. The last case is one byte over
// MaxBytes.
std::vector<DamagedCase> DamagedContents(const std::string& goodSave) {
    return {
        {"truncated", goodSave.substr(0, goodSave.size() - 40), "not valid JSON"},
        {"garbage", "PK\x03\x04\x14\x00 not a save", "not valid JSON"},
        {"empty", "", "is empty"},
        {"wrong type", R"({"savedPlayerData":{"Level":"forty"}})", "savedPlayerData.Level should be"},
        {"an array at the top", "[{}]", "the top level should be an object"},
        {"nested too deep", std::string(5000, '[') + std::string(5000, ']'), "nested deeper"},
        {"too large", std::string(SaveFileFormat::MaxBytes + 1, ' '), "larger than"},
    };
}

TEST_F(PersistencyManagerTest, DamagedSaveIsKeptAsideAndTheBackupIsLoaded) {
    Catalogue().Scramble(1);
    Catalogue().Data.EconomyData.Resources[Gold] = 111;
    ASSERT_TRUE(SaveNow(Manager(), Start));
    const std::string goodSave = Folder().Read(Save);

    for (const auto& [name, content, problem] : DamagedContents(goodSave)) {
        SCOPED_TRACE(name);
        // Without this the file set aside by the case before would still hold the name for this
        // second, and the new one would get a numbered name.
        Folder().Clear();
        Services::Logger().Clear();
        Folder().Write(Backup, goodSave);
        Folder().Write(Save, content);

        TestCatalogue loaded;
        auto manager = MakeManager(loaded);
        EXPECT_TRUE(manager->SaveExists());
        ASSERT_TRUE(manager->LoadGame());
        EXPECT_EQ(loaded.Data.EconomyData.Resources[Gold], 111);

        const std::string keptAs = "save.damaged-20260301-120000.json";
        EXPECT_EQ(Folder().FilesNamed("damaged"), std::vector<std::string>{keptAs});
        EXPECT_EQ(Folder().Read(keptAs), content);
        // The damaged file is moved, not copied, so no save.json is left for the next save to turn
        // into a backup.
        EXPECT_FALSE(Folder().Exists(Save));
        EXPECT_TRUE(Services::Logger().Contains("save.json in " + Folder().String() + " "));
        EXPECT_TRUE(Services::Logger().Contains(problem)) << Services::Logger().Lines().back();
        EXPECT_TRUE(Services::Logger().Contains("and is kept as " + keptAs +
                                                "; loaded the saved game from save.backup.json"));

        // Playing on writes a new save; the damaged file and the backup stay as they are.
        Clock().Advance(60);
        ASSERT_TRUE(SaveNow(*manager, Clock().Now()));
        EXPECT_EQ(Folder().Read(keptAs), content);
        // Had the save just made replaced the backup with the damaged file, the last good state
        // would be gone from there.
        EXPECT_EQ(Folder().Read(Backup), goodSave);
        // The next case expects a file name built from the starting time again.
        Clock().Set(Start);
    }
}

TEST_F(PersistencyManagerTest, WhenSaveAndBackupAreDamagedBothAreKeptAndNothingIsLoaded) {
    Catalogue().Scramble(1);
    ASSERT_TRUE(SaveNow(Manager(), Start));
    const std::string goodSave = Folder().Read(Save);
    const std::string truncated = goodSave.substr(0, 100);
    Folder().Write(Save, "garbage");
    Folder().Write(Backup, truncated);

    // Scrambled with the seed used for the untouched catalogue below, so equal values prove that a
    // failed load wrote nothing into those records.
    TestCatalogue loaded;
    loaded.Scramble(9);
    auto manager = MakeManager(loaded);
    EXPECT_FALSE(manager->LoadGame());
    TestCatalogue untouched;
    untouched.Scramble(9);
    // Untouched: start-up now starts a new game.
    EXPECT_EQ(loaded.Data.PlayerData.Exp, untouched.Data.PlayerData.Exp);
    EXPECT_EQ(loaded.Data.GeneratorsData[1].CurrentLevel, untouched.Data.GeneratorsData[1].CurrentLevel);
    EXPECT_EQ(Folder().FilesNamed("damaged"),
              (std::vector<std::string>{"save.backup.damaged-20260301-120000.json",
                                        "save.damaged-20260301-120000.json"}));
    EXPECT_EQ(Folder().Read("save.damaged-20260301-120000.json"), "garbage");
    EXPECT_EQ(Folder().Read("save.backup.damaged-20260301-120000.json"), truncated);
    EXPECT_TRUE(Services::Logger().Contains("no saved game could be loaded, a new game starts"));
    // Files that were set aside do not count as a saved game.
    EXPECT_FALSE(manager->SaveExists());

    manager->StartNewGame(false, false);
    ASSERT_TRUE(SaveNow(*manager, Start));
    EXPECT_EQ(Folder().Read("save.damaged-20260301-120000.json"), "garbage");

    // Another damaged save at the same second gets a name of its own.
    Folder().Write(Save, "more garbage");
    TestCatalogue again;
    auto thirdRun = MakeManager(again);
    // The clock has not moved, so the plain name is taken and the file gets the suffix -2. There
    // is no backup to fall back on either, since the new game has saved just once.
    EXPECT_FALSE(thirdRun->LoadGame());
    EXPECT_EQ(Folder().Read("save.damaged-20260301-120000-2.json"), "more garbage");
    EXPECT_EQ(Folder().Read("save.damaged-20260301-120000.json"), "garbage");
}

TEST_F(PersistencyManagerTest, ThePreviousSaveIsKeptAsTheBackup) {
    Catalogue().Data.EconomyData.Resources[Gold] = 1;
    ASSERT_TRUE(SaveNow(Manager(), Start));
    // The first save finds no older file to keep, so a backup appears from the second save on.
    EXPECT_FALSE(Folder().Exists(Backup));
    const std::string first = Folder().Read(Save);
    Catalogue().Data.EconomyData.Resources[Gold] = 2;
    ASSERT_TRUE(SaveNow(Manager(), Start.AddSeconds(10)));
    EXPECT_EQ(Folder().Read(Backup), first);

    // With the save gone, the backup is still a saved game.
    Folder().Remove(Save);
    TestCatalogue loaded;
    auto manager = MakeManager(loaded);
    EXPECT_TRUE(manager->SaveExists());
    ASSERT_TRUE(manager->LoadGame());
    // The backup is one save behind: it holds 1, and the 2 went with the removed save.
    EXPECT_EQ(loaded.Data.EconomyData.Resources[Gold], 1);
    EXPECT_TRUE(Services::Logger().Contains("Loaded the saved game from save.backup.json"));
}

TEST_F(PersistencyManagerTest, ANewGameOverADamagedSaveKeepsItAsideInsteadOfBackingItUp) {
    ASSERT_TRUE(SaveNow(Manager(), Start));
    const std::string goodSave = Folder().Read(Save);
    Folder().Write(Backup, goodSave);
    Folder().Write(Save, "{\"savedPlayerData\":");

    // A new game chosen over an existing file: nothing was loaded before the first save.
    TestCatalogue fresh;
    auto manager = MakeManager(fresh);
    manager->StartNewGame(false, false);
    // The save in place is examined before it is replaced, even though this manager loaded
    // nothing. A sound one would become the backup; this one is set aside so that the good backup
    // survives.
    ASSERT_TRUE(SaveNow(*manager, Start.AddSeconds(5)));
    EXPECT_EQ(Folder().Read(Backup), goodSave);
    // Named after the save that set it aside.
    EXPECT_EQ(Folder().Read("save.damaged-20260301-120005.json"), "{\"savedPlayerData\":");
    EXPECT_TRUE(Services::Logger().Contains("is kept as save.damaged-20260301-120005.json"));
}

TEST_F(PersistencyManagerTest, DamagedSaveThatCannotBeSetAsideIsNeverWrittenOver) {
    ASSERT_TRUE(SaveNow(Manager(), Start));
    const std::string goodSave = Folder().Read(Save);
    Folder().Write(Backup, goodSave);
    Folder().Write(Save, "garbage");
    FaultyStorage& storage = UseFaultyStorage();
    // Setting a file aside needs a rename, so this leaves the damaged save stuck under its own
    // name while reading still works.
    storage.FailRenames = true;

    TestCatalogue loaded;
    auto manager = MakeManager(loaded);
    ASSERT_TRUE(manager->LoadGame());
    EXPECT_TRUE(
        Services::Logger().Contains("could not be set aside; the game will not save during this run"));
    EXPECT_FALSE(SaveNow(*manager, Start.AddSeconds(10)));
    // A restart normally deletes both files. After a failed set-aside it must leave them too, or
    // the player's only copies would be lost.
    manager->RestartGame();
    EXPECT_EQ(Folder().Read(Save), "garbage");
    EXPECT_EQ(Folder().Read(Backup), goodSave);
}

TEST_F(PersistencyManagerTest, AFailedWriteKeepsTheOldSaveAndIsLogged) {
    Catalogue().Data.EconomyData.Resources[Gold] = 5;
    ASSERT_TRUE(SaveNow(Manager(), Start));
    const std::string saved = Folder().Read(Save);
    FaultyStorage& storage = UseFaultyStorage();
    storage.FailWrites = true;

    Catalogue().Data.EconomyData.Resources[Gold] = 6;
    EXPECT_FALSE(SaveNow(Manager(), Start.AddSeconds(10)));
    EXPECT_EQ(Folder().Read(Save), saved);
    EXPECT_TRUE(Services::Logger().Contains("Could not write save.json in " + Folder().String() +
                                            " (no space left on the test's device); the previous save "
                                            "is left as it was"));
    ASSERT_TRUE(Manager().LastFinishedSave().has_value());
    EXPECT_EQ(Manager().LastFinishedSave()->Problem, "no space left on the test's device");
    // A failed write must not leave its temporary file behind.
    EXPECT_FALSE(Folder().FilesNamed(".tmp").size() > 0);

    // A failed write does not stop later saves, unlike a damaged file that could not be set aside,
    // which stops saving for the whole run.
    storage.FailWrites = false;
    EXPECT_TRUE(SaveNow(Manager(), Start.AddSeconds(20)));
}

TEST_F(PersistencyManagerTest, SavingTwiceWithoutAChangeDiffersOnlyInTheDate) {
    Catalogue().Scramble(6);
    ASSERT_TRUE(SaveNow(Manager(), Start));
    Json first = Json::parse(Folder().Read(Save));
    ASSERT_TRUE(SaveNow(Manager(), Start.AddSeconds(40)));
    Json second = Json::parse(Folder().Read(Save));

    // File times count 10,000,000 units a second, so 40 seconds make 400,000,000.
    EXPECT_EQ(second["savedDate"]["value"].get<std::int64_t>() -
                  first["savedDate"]["value"].get<std::int64_t>(),
              400'000'000);
    first.erase("savedDate");
    second.erase("savedDate");
    // The text is compared and the JSON type keeps key order, so a change in the order of keys
    // would fail too.
    EXPECT_EQ(first.dump(), second.dump());
}

TEST_F(PersistencyManagerTest, TicksAwayCountFromTheSavedDateUpToTwentyFiveDays) {
    struct Case {
        double SecondsAway;
        float TickTime;
        int Ticks;
    };
    // Ticks are the seconds away divided by the tick time, cut down to a whole number: 10 / 0.25 =
    // 40, and 2.9 gives 2. The limit is 25 * 86400 = 2,160,000 and applies to ticks, not seconds,
    // as the last row shows with its tick of 0.001. A clock set back gives 0, not a negative
    // count.
    const std::vector<Case> cases = {
        {10, 1.0f, 10},
        {10, 0.25f, 40},
        {2.9, 1.0f, 2},
        {30 * 86400, 1.0f, 2160000},
        {25 * 86400, 1.0f, 2160000},
        {-60, 1.0f, 0},
        {0.5, 1.0f, 0},
        {1e9, 0.001f, 2160000},
    };
    for (const auto& [secondsAway, tickTime, ticks] : cases) {
        SCOPED_TRACE(std::to_string(secondsAway) + " s at " + std::to_string(tickTime));
        Folder().Clear();
        ASSERT_TRUE(SaveNow(Manager(), Start));
        Clock().Set(Start.AddSeconds(secondsAway));
        // TickTime is static and outlives the loop's turn, which is why it is put back to 1 before
        // the extreme dates are tried.
        TickManager::TickTime = tickTime;
        TestCatalogue loaded;
        auto manager = MakeManager(loaded);
        ASSERT_TRUE(manager->LoadGame());
        EXPECT_EQ(manager->CalculateTimeAway(), ticks);
    }
    // File times at their extremes are clamped into the years 1 to 9999, not overflowed.
    TickManager::TickTime = 1.0f;
    // The smallest file time lies far in the past and gives the full limit. The largest lies after
    // the clock's time and gives 0.
    for (const auto& [fileTime, expectedTicks] :
         {std::pair{std::numeric_limits<std::int64_t>::min(), 2160000},
          std::pair{std::numeric_limits<std::int64_t>::max(), 0}}) {
        Json file = Json::parse(R"({"savedPlayerData":{},"savedGenerators":[{}]})");
        file["savedDate"]["value"] = fileTime;
        Folder().Write(Save, file.dump());
        TestCatalogue loaded;
        auto manager = MakeManager(loaded);
        ASSERT_TRUE(manager->LoadGame());
        EXPECT_EQ(manager->CalculateTimeAway(), expectedTicks) << fileTime;
    }
}

TEST_F(PersistencyManagerTest, RestartDeletesTheSaveAndItsBackupAndStartsANewGame) {
    Catalogue().Scramble(8);
    ASSERT_TRUE(SaveNow(Manager(), Start));
    // The second save is what creates the backup, so that the restart has both files to delete.
    ASSERT_TRUE(SaveNow(Manager(), Start.AddSeconds(1)));
    ASSERT_TRUE(Folder().Exists(Backup));

    Manager().RestartGame();
    EXPECT_FALSE(Folder().Exists(Save));
    EXPECT_FALSE(Folder().Exists(Backup));
    EXPECT_FALSE(Manager().SaveExists());
    EXPECT_EQ(Catalogue().Data.EconomyData.Resources, (std::vector<double>{0, 0, 0, 2}));
    EXPECT_EQ(Catalogue().Data.PlayerData.Level, 0);
}

TEST_F(PersistencyManagerTest, NoSaveMeansNothingToLoad) {
    EXPECT_FALSE(Manager().SaveExists());
    Catalogue().Scramble(2);
    EXPECT_FALSE(Manager().LoadGame());
    TestCatalogue untouched;
    untouched.Scramble(2);
    // A failed load leaves the records alone and does not start a new game by itself; that is up
    // to the caller.
    EXPECT_EQ(Catalogue().Data.PlayerData.Exp, untouched.Data.PlayerData.Exp);
    EXPECT_EQ(Catalogue().Data.GeneratorsData[1].CurrentLevel, untouched.Data.GeneratorsData[1].CurrentLevel);
    EXPECT_TRUE(Services::Logger().Contains("No saved game in " + Folder().String()));
}

} // namespace
