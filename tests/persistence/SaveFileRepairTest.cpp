// A save that parses is still checked against the catalogue and the rules: the real game is
// started on a real save of two hours of play with one value changed, and must load it with that
// value corrected (one log line naming it), play on, and write back nothing out of range.
#include "persistence/SaveFileRepair.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "engine/GameObject.h"
#include "heroes/QuestsManager.h"
#include "persistence/PlayedSave.h"
#include "persistence/SaveFileFormat.h"
#include "persistence/SaveFileStore.h"
#include "rewards/ChestsManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Ends of the number ranges the reader still accepts. A save holding them parses, so catching them
// falls to the repair and not to SaveFileFormat.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr std::int64_t FileTimeMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t FileTimeMin = std::numeric_limits<std::int64_t>::min();

// One changed value of the save, what the loaded game must hold instead, and the log line.
struct RepairCase {
    const char* Name;
    // Edits the parsed save before the game starts. It works on JSON, so it can also set array
    // lengths and values the game itself would not write.
    std::function<void(Json&)> Change;
    // Gets the fixture as an argument because the lambdas are not members of it. The word class
    // declares SaveRepairTest ahead of its definition below.
    std::function<void(class SaveRepairTest&)> Check;
    // Given without the prefix that RunCases adds. It is matched as a part of the log, so it can
    // stop before a limit that depends on the catalogue, as in "is outside 0".
    std::string LogLine;
};

// Members are public, and Data is made public by the using declaration, so that the lambdas of the
// cases can reach them from outside the class.
class SaveRepairTest : public GameFixture {
public:
    using GameFixture::Data;
    // Looked up through the current session on each call, since RunCases starts the game again for
    // every case. Call it only after StartGame: the results of Find and GetComponent are used
    // without a check.
    HeroesDataProvider& Heroes() {
        return *session->world().Find("Startup")->GetComponent<HeroesDataProvider>();
    }

    // Starts the game on the played save with the change made, on the clock of the save's own
    // date, so that no time away moves what is checked.
    void LoadChanged(const std::function<void(Json&)>& change) {
        // Parsed from disk on each call, so a change made by one case cannot carry over into the
        // next.
        Json save = PlayedSave();
        // The clock has to be set before the change is made. A case that alters savedDate would
        // otherwise move the clock along with it.
        clock->Set(DateTime{save["savedDate"]["value"].get<std::int64_t>()});
        change(save);
        saveFolder.Write(SaveFileStore::SaveName, save.dump());
        // Leaves only the lines of the coming load in the log, which is what RunCases and the test
        // of the unchanged save rely on.
        Services::Logger().Clear();
        StartGame();
    }

    // The game plays on, saves as it does on losing focus, and the file it wrote needs nothing
    // corrected.
    void ExpectWrittenBackInRange() {
        // Two seconds of play, so a corrected value that drifts out of range again once the rules
        // run on it is found as well.
        RunFrames(60, 1.0f / 30.0f);
        session->world().SetApplicationFocus(false);
        std::string error;
        auto written = SaveFileFormat::Read(saveFolder.Read(SaveFileStore::SaveName), "save.json", error);
        // ASSERT leaves only this helper, not the calling test; the remaining cases in RunCases
        // still run.
        ASSERT_TRUE(written.has_value()) << error;
        const SaveFileRepair repair(
            Data(), *session->world().Find("Startup")->GetComponent<StoriesDataProvider>(), Heroes());
        // Runs the same repair on the file the game has just written. Any correction means that
        // the game saved a value it would not accept on loading.
        const auto corrections = repair.Repair(*written);
        // front() is reached only on failure, when there is a correction to show.
        EXPECT_TRUE(corrections.empty()) << corrections.front();
    }

    void RunCases(const std::vector<RepairCase>& cases) {
        for (const RepairCase& repairCase : cases) {
            SCOPED_TRACE(repairCase.Name);
            LoadChanged(repairCase.Change);
            EXPECT_TRUE(Services::Logger().Contains("Loading the saved game: " + repairCase.LogLine))
                << "missing log line: " << repairCase.LogLine;
            // Has to come before the game plays on, because ticks, balances and points move with
            // the frames and the expected values hold for the moment after loading.
            repairCase.Check(*this);
            ExpectWrittenBackInRange();
        }
    }
};

TEST_F(SaveRepairTest, TheUnchangedSaveNeedsNoCorrection) {
    // The control for the other tests: with no change there is no correction, so what they find
    // comes from their own change.
    LoadChanged([](Json&) {});
    for (const std::string& line : Services::Logger().Lines()) {
        EXPECT_EQ(line.find("Loading the saved game:"), std::string::npos) << line;
    }
    // A freshly started game would log no corrections either. Level 13 shows that the save was
    // really loaded.
    EXPECT_EQ(Data().PlayerData.Level, 13);
    ExpectWrittenBackInRange();
}

TEST_F(SaveRepairTest, GeneratorsAreClampedToTheirTablesAndTheirTicksToWhatTheRulesReach) {
    // A number outside its range goes to the nearer end: tier 99 becomes 19, level -5 becomes 0.
    // The cases use different generators, but each one starts from an unchanged save, so they do
    // not depend on their order.
    RunCases({
        {"a tier past the thresholds", [](Json& s) { s["savedGenerators"][0]["CurrentTier"] = 99; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().GeneratorsData[0].CurrentTier, 19); },
         "savedGenerators[0].CurrentTier 99 is outside 0 to 19; set to 19"},
        {"a negative level", [](Json& s) { s["savedGenerators"][1]["CurrentLevel"] = -5; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().GeneratorsData[1].CurrentLevel, 0); },
         "savedGenerators[1].CurrentLevel -5 is outside 0 to 1000000; set to 0"},
        // The largest int would overflow in the next tick.
        {"ticks at the largest int",
         [](Json& s) { s["savedGenerators"][2]["CurrentGenerateTicks"] = IntMax; },
         [](SaveRepairTest& t) {
             const GeneratorData& generator = t.Data().GeneratorsData[2];
             // The limit differs from building to building, so it is taken from the loaded
             // generator, and the expected log line ends before it.
             EXPECT_LE(generator.CurrentGenerateTicks, generator.TicksRequiredToGenerate);
         },
         "savedGenerators[2].CurrentGenerateTicks 2147483647 is outside 0"},
        {"negative upgrade ticks", [](Json& s) { s["savedGenerators"][3]["CurrentUpgradeTicks"] = -40; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().GeneratorsData[3].CurrentUpgradeTicks, 0); },
         "savedGenerators[3].CurrentUpgradeTicks -40 is outside 0"},
        {"an upgrade running at the last tier",
         [](Json& s) {
             // Tier 19 is valid by itself and so is the flag; only the two together are not, since
             // no tier follows. The repair keeps the tier and drops the flag.
             s["savedGenerators"][4]["CurrentTier"] = 19;
             s["savedGenerators"][4]["BeingUpgraded"] = true;
         },
         [](SaveRepairTest& t) {
             EXPECT_FALSE(t.Data().GeneratorsData[4].BeingUpgraded);
             EXPECT_EQ(t.Data().GeneratorsData[4].CurrentTier, 19);
         },
         "savedGenerators[4].BeingUpgraded is true at the last tier 19; set to false"},
        {"a negative store and one entry too many",
         [](Json& s) {
             // Two faults in one array. The second entry is cut because the catalogue gives this
             // building one store, and -3.5 is raised to 0, which leaves {0.0}.
             s["savedGenerators"][5]["StoredResources"] = Json::array({-3.5, 1.0});
         },
         [](SaveRepairTest& t) {
             EXPECT_EQ(t.Data().GeneratorsData[5].StoredResources, (std::vector<double>{0.0}));
         },
         "savedGenerators[5].StoredResources[0] -3.5 is outside 0"},
        {"more generators than the catalogue",
         [](Json& s) {
             // Adds eight copies to the twelve generators of the save, which makes the 20 entries
             // named in the log. Entries belong to buildings by position, so those from index 12
             // on have no building.
             for (int i = 0; i < 8; ++i) {
                 s["savedGenerators"].push_back(s["savedGenerators"][0]);
             }
         },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().GeneratorsData.size(), 12u); },
         "savedGenerators has 20 entries, the catalogue 12; the ones beyond are dropped"},
    });
}

TEST_F(SaveRepairTest, BalancesPlayerAndUpgradesStayWithinTheirRanges) {
    RunCases({
        {"a negative balance", [](Json& s) { s["savedEconomyData"]["Resources"][1] = -250.0; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().EconomyData.Resources[1], 0.0); },
         "savedEconomyData.Resources[1] -250 is outside 0"},
        {"more balances than resources",
         [](Json& s) {
             // Six balances for four resources: the first four keep their values and their places,
             // and 5 and 6 are dropped from the end.
             s["savedEconomyData"]["Resources"] = Json::array({1.0, 2.0, 3.0, 4.0, 5.0, 6.0});
         },
         [](SaveRepairTest& t) {
             EXPECT_EQ(t.Data().EconomyData.Resources, (std::vector<double>{1, 2, 3, 4}));
         },
         "savedEconomyData.Resources has 6 entries instead of 4; cut to 4"},
        {"a level past the level table", [](Json& s) { s["savedPlayerData"]["Level"] = 9999; },
         [](SaveRepairTest& t) {
             // The last level is the size of the table minus one, so a corrected level can still
             // be used as an index into it.
             EXPECT_EQ(t.Data().PlayerData.Level,
                       static_cast<int>(t.Data().PlayerData.LevelUpTresholds.size()) - 1);
         },
         "savedPlayerData.Level 9999 is outside 0 to "},
        {"negative experience", [](Json& s) { s["savedPlayerData"]["Exp"] = -1.0; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().PlayerData.Exp, 0.0); },
         "savedPlayerData.Exp -1 is outside 0"},
        {"an upgrade above its top level", [](Json& s) { s["savedUpgrades"][0]["Level"] = 99; },
         [](SaveRepairTest& t) {
             // The top level comes from the upgrade's own catalogue entry, so the test holds when
             // the catalogue is retuned.
             EXPECT_EQ(t.Data().UpgradesData[0].Level, t.Data().UpgradesData[0].MaxLevel);
         },
         "savedUpgrades[0].Level 99 is outside 0 to "},
        {"unlock points at the largest int",
         [](Json& s) { s["savedCharacters"][0]["UnlockPoints"] = IntMax; },
         [](SaveRepairTest& t) { EXPECT_LE(t.Data().CharacterTypesData[0].UnlockPoints, 10); },
         "savedCharacters[0].UnlockPoints 2147483647 is outside 0 to 10; set to 10"},
    });
}

TEST_F(SaveRepairTest, AQuestTheCatalogueLacksLeavesTheUnitIdleWithoutTicks) {
    RunCases({
        {"an unknown quest id",
         [](Json& s) {
             // The quest id and the ticks are changed together because correcting the first
             // affects the second. Id 77 becomes 0, which means no quest, and the 500000 ticks
             // must not stay behind on a unit that is now idle. Only the line about the id is
             // checked in the log.
             s["savedQuestUnits"][0]["QuestId"] = 77;
             s["savedQuestUnits"][0]["CurrentQuestTicks"] = 500000;
         },
         [](SaveRepairTest& t) {
             const QuestUnitData& unit = t.Data().QuestUnitsData[0];
             EXPECT_FALSE(unit.IsOnQuest());
             EXPECT_EQ(unit.CurrentQuestTicks, 0);
         },
         "savedQuestUnits[0].QuestId 77 names no quest of the catalogue; set to 0"},
        {"ticks on an idle unit",
         [](Json& s) {
             // Here the id 0 is valid, and the 400 ticks are wrong only because the unit has no
             // quest to spend them on.
             s["savedQuestUnits"][1]["QuestId"] = 0;
             s["savedQuestUnits"][1]["CurrentQuestTicks"] = 400;
         },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().QuestUnitsData[1].CurrentQuestTicks, 0); },
         "savedQuestUnits[1].CurrentQuestTicks 400 on a unit with no quest; set to 0"},
        {"negative ticks", [](Json& s) { s["savedQuestUnits"][2]["CurrentQuestTicks"] = -9; },
         [](SaveRepairTest& t) { EXPECT_GE(t.Data().QuestUnitsData[2].CurrentQuestTicks, 0); },
         "savedQuestUnits[2].CurrentQuestTicks -9 is outside 0"},
    });
}

TEST_F(SaveRepairTest, AchievementsKeepTheirLadderAndCountablePoints) {
    RunCases({
        {"a step past the ladder", [](Json& s) { s["savedAchviements"][1]["Level"] = 999; },
         [](SaveRepairTest& t) {
             const AchivementData& achivement = t.Data().AchivementsData[1];
             // The level may equal the number of goals, one past the last index, unlike the
             // player's level. With eight goals the range is 0 to 8, and 8 means that every step
             // is done.
             EXPECT_EQ(achivement.Level, static_cast<int>(achivement.Goal.size()));
         },
         "savedAchviements[1].Level 999 is outside 0 to 8; set to 8"},
        // A collected index at or above the level would never let a step be collected again.
        {"a collected index ahead of the level",
         [](Json& s) { s["savedAchviements"][0]["CollectedIndex"] = 50; },
         [](SaveRepairTest& t) {
             const AchivementData& achivement = t.Data().AchivementsData[0];
             // The highest step that can have been collected is the one below the current level.
             // At level 0 that gives -1, the lower end of the range.
             EXPECT_EQ(achivement.CollectedIndex, achivement.Level - 1);
         },
         "savedAchviements[0].CollectedIndex 50 is outside -1 to "},
        // At the largest double an endless ladder paid without end.
        {"endless points at the largest double",
         [](Json& s) { s["savedAchviements"][3]["CurrentPoints"] = std::numeric_limits<double>::max(); },
         [](SaveRepairTest& t) {
             // Ten points a step for MaxEndlessSteps steps, plus 5, gives the 10000005 of the log
             // line, so MaxEndlessSteps is 1000000 here. Within this limit a double still counts
             // single points; near its largest value, adding or subtracting 10 changes nothing.
             EXPECT_LE(t.Data().AchivementsData[3].CurrentPoints,
                       10.0 * SaveFileRepair::MaxEndlessSteps + 5.0);
         },
         "savedAchviements[3].CurrentPoints 1.7976931348623157e+308 is outside 0 to 10000005; set to "
         "10000005"},
        {"negative points", [](Json& s) { s["savedAchviements"][2]["CurrentPoints"] = -1e9; },
         [](SaveRepairTest& t) { EXPECT_GE(t.Data().AchivementsData[2].CurrentPoints, 0.0); },
         "savedAchviements[2].CurrentPoints -1000000000 is outside 0"},
    });
}

TEST_F(SaveRepairTest, TeamsHeroesAndTheLadderNameOnlyWhatTheCatalogueHas) {
    // In a team, -1 marks an empty position, and a bad or repeated hero is replaced by it so that
    // the others keep their places. For a repeated hero the earlier position wins: 8 already
    // stands in this team, so the copy at position 3 is cleared.
    RunCases({
        // Resolving the adventure read this hero through a null pointer.
        {"a hero id the catalogue lacks", [](Json& s) { s["savedTeams"][0]["AssignedHeroes"][1] = 77; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Heroes().HeroTeamsData[0].AssignedHeroes[1], -1); },
         "savedTeams[0].AssignedHeroes[1] 77 names no hero of the catalogue; set to -1"},
        {"a hero placed twice", [](Json& s) { s["savedTeams"][0]["AssignedHeroes"][3] = 8; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Heroes().HeroTeamsData[0].AssignedHeroes[3], -1); },
         "savedTeams[0].AssignedHeroes[3] 8 is placed twice in the team; set to -1"},
        // A file lacking the key is damaged instead (the backup is loaded).
        {"no positions at all", [](Json& s) { s["savedTeams"][0]["AssignedHeroes"] = Json::array(); },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Heroes().HeroTeamsData[0].AssignedHeroes.size(), 11u); },
         "savedTeams[0].AssignedHeroes has 0 entries instead of 11; padded to 11"},
        {"three positions",
         [](Json& s) {
             // A short list keeps its entries at the front and is filled with -1 behind them: 8,
             // 6, 9 and eight empty positions make 11.
             s["savedTeams"][0]["AssignedHeroes"] = Json::array({8, 6, 9});
         },
         [](SaveRepairTest& t) {
             EXPECT_EQ(t.Heroes().HeroTeamsData[0].AssignedHeroes,
                       (std::vector<int>{8, 6, 9, -1, -1, -1, -1, -1, -1, -1, -1}));
         },
         "savedTeams[0].AssignedHeroes has 3 entries instead of 11; padded to 11"},
        {"a hero level above the top", [](Json& s) { s["savedHeroes"][0]["Level"] = 99; },
         [](SaveRepairTest& t) {
             // Compared with the hero's own top level, which the log line leaves open.
             EXPECT_EQ(t.Heroes().HeroesData[0].CurrentLevel, t.Heroes().HeroesData[0].MaxLevel);
         },
         "savedHeroes[0].Level 99 is outside "},
        {"an adventure's team the catalogue lacks",
         [](Json& s) { s["savedAdventures"][10]["TeamOnAdventureID"] = 5; },
         [](SaveRepairTest& t) { EXPECT_FALSE(t.Heroes().MainHeroData.AdventureRunning); },
         "savedAdventures[10].TeamOnAdventureID 5 names no team of the catalogue; set to -1"},
        {"no current rung, running", [](Json& s) { s["CurrentAdventure"] = 0; },
         [](SaveRepairTest& t) {
             // Correcting the rung also ends the adventure. The flag belonged to a rung that does
             // not exist and must not start counting for rung 1.
             EXPECT_EQ(t.Heroes().MainHeroData.CurrentAdventure, 1);
             EXPECT_FALSE(t.Heroes().MainHeroData.AdventureRunning);
         },
         "CurrentAdventure 0 is outside 1 to 61; set to 1"},
        {"running past the end of the ladder", [](Json& s) { s["CurrentAdventure"] = 500; },
         [](SaveRepairTest& t) {
             // Rung 61 is a valid place to stand, past the last adventure, but nothing can run
             // there. So 500 takes two corrections: the rung is set to 61, then the flag is
             // cleared. The log line checked is the second one.
             EXPECT_EQ(t.Heroes().MainHeroData.CurrentAdventure, 61);
             EXPECT_FALSE(t.Heroes().MainHeroData.AdventureRunning);
         },
         "AdventureRunning is true on rung 61, which has no adventure; set to false"},
        // An adventure owes the cards of a win or a loss; three is neither.
        {"unclaimed cards no outcome pays", [](Json& s) { s["UnclaimedAdventureCards"] = 3; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Heroes().MainHeroData.UnclaimedAdventureCards, 0); },
         "UnclaimedAdventureCards 3 is not 2 or 4; set to 0"},
    });
}

TEST_F(SaveRepairTest, IndexesArraysAndDatesOfTheGameAreBroughtIntoRange) {
    // Arrays are cut or filled to the length the catalogue gives, and indexes go to the nearer
    // end. The date cases have empty checks: the log line and the write-back are their test. The
    // largest file time counts 100 ns steps from the year 1601 and lands near the year 30828, far
    // past 9999.
    RunCases({
        // -1 read before the start of the reward table.
        {"a negative daily index", [](Json& s) { s["DailyRewardIndex"] = -1; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().GameData.DailyRewardIndex, 0); },
         "DailyRewardIndex -1 is outside 0 to 20; set to 0"},
        {"a daily index past the calendar", [](Json& s) { s["DailyRewardIndex"] = 25; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().GameData.DailyRewardIndex, 20); },
         "DailyRewardIndex 25 is outside 0 to 20; set to 20"},
        // A chest bought of a missing level was lost after the next load.
        {"one chest level", [](Json& s) { s["CardsChests"] = Json::array({4}); },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().IAPStoreData.CardsChests.size(), 3u); },
         "CardsChests has 1 entries instead of 3; padded to 3"},
        {"a thousand chest levels", [](Json& s) { s["CardsChests"] = std::vector<int>(1000, 1); },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().IAPStoreData.CardsChests.size(), 3u); },
         "CardsChests has 1000 entries instead of 3; cut to 3"},
        {"a negative chest count", [](Json& s) { s["CardsChests"][2] = -6; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().IAPStoreData.CardsChests[2], 0); },
         "CardsChests[2] -6 is outside 0 to 1000000; set to 0"},
        {"a thousand video slots",
         [](Json& s) { s["savedRewardsData"]["AchivementVideoConsumed"] = std::vector<bool>(1000, true); },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().VideoData.AchivementVideoConsumed.size(), 20u); },
         "savedRewardsData.AchivementVideoConsumed has 1000 entries instead of 20; cut to 20"},
        // The date arithmetic overflowed at the ends of the 64-bit file time.
        {"the save dated at the largest file time", [](Json& s) { s["savedDate"]["value"] = FileTimeMax; },
         [](SaveRepairTest&) {}, "savedDate 9223372036854775807 is outside the years 1 to 9999"},
        {"the daily date at the smallest file time",
         [](Json& s) { s["LastDailyRewardCollectedTimestamp"]["value"] = FileTimeMin; },
         [](SaveRepairTest&) {},
         "LastDailyRewardCollectedTimestamp -9223372036854775808 is outside the years 1 to 9999"},
        {"a video date at the largest file time",
         [](Json& s) { s["savedRewardsData"]["LastVideoRevardTimestampChest"]["value"] = FileTimeMax; },
         [](SaveRepairTest&) {},
         "savedRewardsData.LastVideoRevardTimestampChest 9223372036854775807 is outside"},
    });
}

// A save that parses but is no game is damaged: it is kept aside and the backup is loaded, and the
// backup is not overwritten by it.
TEST_F(SaveRepairTest, NewTownsAndTheirBonusStayWithinWhatTheRulesReach) {
    // The most one town adds: left at the last player level (120) of the shipped catalogue.
    const Json game = Json::parse(std::ifstream(std::string(QB_SOURCE_DIR) + "/data/catalogue/game.json"));
    const Json& rules = game["NewTownData"];
    // The bonus at unlock plus the bonus for each level above the unlock level, with the rates
    // read from the shipped catalogue. If towns unlocked at level 20, for example, 100 levels
    // would count. The 120 is written out here, so a longer level table needs it changed.
    const double perTown = rules["BonusAtUnlock"].get<double>() +
                           rules["BonusPerLevel"].get<double>() * (120 - rules["UnlockedOnLevel"].get<int>());
    // Spelled by the same function as the numbers in the log line. std::to_string would print six
    // decimals and the texts would not match.
    const std::string twoTowns = SaveCorrections::Text(2 * perTown);
    RunCases({
        {"a negative count of towns", [](Json& s) { s["TownsFounded"] = -3; },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().NewTownData.TownsFounded, 0); },
         "TownsFounded -3 is outside 0 to 2147483647; set to 0"},
        // No town founded, no bonus.
        {"a bonus without a town",
         [](Json& s) {
             // The limit is the number of towns times perTown, which is 0 here. That is why the
             // log reads "outside 0 to 0" and even a small bonus is removed.
             s["TownsFounded"] = 0;
             s["TownBonus"] = 0.5;
         },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().NewTownData.TownBonus, 0.0); },
         "TownBonus 0.5 is outside 0 to 0; set to 0"},
        {"a bonus beyond what two towns add",
         [](Json& s) {
             // The count of 2 is in range and stays as it is; the bonus alone is cut to what two
             // towns can have added.
             s["TownsFounded"] = 2;
             s["TownBonus"] = 1e9;
         },
         [perTown](SaveRepairTest& t) {
             EXPECT_EQ(t.Data().NewTownData.TownsFounded, 2);
             // An exact comparison of doubles, so the repair has to arrive at the same rounding as
             // the sum above.
             EXPECT_EQ(t.Data().NewTownData.TownBonus, 2 * perTown);
         },
         "TownBonus 1000000000 is outside 0 to " + twoTowns + "; set to " + twoTowns},
        {"a negative bonus",
         [](Json& s) {
             // With one town the upper limit is perTown, and a negative bonus goes to the lower
             // end, 0.
             s["TownsFounded"] = 1;
             s["TownBonus"] = -0.5;
         },
         [](SaveRepairTest& t) { EXPECT_EQ(t.Data().NewTownData.TownBonus, 0.0); },
         "TownBonus -0.5 is outside 0 to " + SaveCorrections::Text(perTown) + "; set to 0"},
    });
}

TEST_F(SaveRepairTest, ASaveWithoutThePlayerTheGeneratorsOrTheDateIsDamagedAndTheBackupIsLoaded) {
    // These changes leave valid JSON but take away a record the reader requires, so the file is
    // refused as a whole and no single value is corrected. An empty generator list counts like an
    // absent one.
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> cases = {
        {"an empty object", [](Json& s) { s = Json::object(); }},
        {"no player", [](Json& s) { s.erase("savedPlayerData"); }},
        {"no generators", [](Json& s) { s.erase("savedGenerators"); }},
        {"an empty generator list", [](Json& s) { s["savedGenerators"] = Json::array(); }},
        {"no date", [](Json& s) { s.erase("savedDate"); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Removes the files of the case before, so that the count of damaged files below is that
        // of this case alone.
        saveFolder.Clear();
        Json save = PlayedSave();
        clock->Set(DateTime{save["savedDate"]["value"].get<std::int64_t>()});
        // Written before the change, so the backup holds the unchanged save. Swapping these steps
        // would damage both files and leave nothing to fall back on.
        saveFolder.Write(SaveFileStore::BackupName, save.dump());
        change(save);
        saveFolder.Write(SaveFileStore::SaveName, save.dump());
        StartGame();
        EXPECT_EQ(Data().PlayerData.Level, 13) << "the backup was not loaded";
        // The refused file is kept under a damaged name, exactly once, and not deleted or
        // overwritten by the loaded backup.
        EXPECT_EQ(saveFolder.FilesNamed("save.damaged").size(), 1u);
        EXPECT_TRUE(Services::Logger().Contains("loaded the saved game from save.backup.json"));
    }
}

// Every building locked and chests to open: a card for a building has no building to go to and
// pays a resource instead (the null generator was found by the fuzzer).
TEST_F(SaveRepairTest, ChestCardsForBuildingsFallBackToResourcesWhenNoneIsUnlocked) {
    LoadChanged([](Json& s) {
        for (Json& generator : s["savedGenerators"]) {
            // Only the lock changes. Levels and tiers of the played save stay, so a building that
            // was in use must still not get a card while it is locked.
            generator["Unlocked"] = false;
        }
        // The index in CardsChests is the chest level passed to OpenChest. All sixty are of level
        // 0, so each opening in the loop below has a chest to take.
        s["CardsChests"] = Json::array({60, 0, 0});
    });
    auto& chests = Manager<ChestsManager>();
    for (int chest = 0; chest < 60; ++chest) {
        const auto cards = chests.OpenChest(0);
        ASSERT_TRUE(cards.has_value());
        for (std::size_t card = 0; card < cards->size(); ++card) {
            // Checks the kind before the claim: the fallback to a resource is made when the cards
            // are dealt, not when they are claimed.
            EXPECT_NE((*cards)[card].RewardType, CardRewardType::GeneratorUpgrade);
            // Claiming runs the payout as well, which is where a card without a building would do
            // harm, and it clears the cards before the next chest is opened.
            chests.ClaimCard(static_cast<int>(card));
        }
    }
}

} // namespace
