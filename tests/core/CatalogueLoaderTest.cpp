/*
 * Checks that the catalogue loader fills the three data holders from a folder, from embedded
 * content or from texts in memory, and that faulty content is refused with a message that locates
 * the fault. Tests that alter content work on a temporary copy: they change its JSON files, call
 * Load, then look at the fixture's holders or at the list of errors. Changes must be made before
 * Load, which works from the files as they are on disk at that moment. The faults are rows of one
 * table that drives a single parameterized test, and their messages are compared by fragments, so
 * wording changed in the loader has to be changed here too.
 */
#include "core/CatalogueLoader.h"

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "support/CatalogueFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// QB_SOURCE_DIR has to be defined by the build. Tests only read from this folder; whatever they
// change goes into the temporary copy.
const fs::path SourceData = fs::path(QB_SOURCE_DIR) / "data";

// Gives each message its own indented line for the output of a failed check. No errors give an
// empty string.
std::string JoinErrors(const CatalogueLoadResult& result) {
    std::string text;
    for (const auto& error : result.Errors) {
        text += "\n  " + error;
    }
    return text;
}

// True when one message holds every fragment, so file, record and field are named together.
bool HasError(const CatalogueLoadResult& result, const std::vector<std::string>& fragments) {
    // The fragments must all be in the same message, but each is searched for from the start, so
    // their order is not checked. That lets a case leave out a part it cannot know, such as the id
    // between "(ID " and "): ". An empty list of fragments matches as soon as there is one error.
    return std::any_of(result.Errors.begin(), result.Errors.end(), [&](const std::string& error) {
        return std::all_of(fragments.begin(), fragments.end(), [&](const std::string& fragment) {
            return error.find(fragment) != std::string::npos;
        });
    });
}

// The holders of one load stay together. Loaded records point into the arrays of these holders, so
// a copied Catalogue would still point into the arrays of the one it was copied from.
struct Catalogue {
    DataProvider Data;
    StoriesDataProvider Stories;
    HeroesDataProvider Heroes;
};

// A copy of the shipped catalogue in a temporary data folder, to be broken one way per test.
class CatalogueCopy : public ::testing::Test {
public:
    // Parses the file anew on each call, so it sees earlier edits. Json::parse throws on invalid
    // text, so a file spoiled through WriteText can no longer be read or edited.
    Json Read(const std::string& name) const {
        std::ifstream in(_copy.File(name));
        return Json::parse(in);
    }
    // Whatever goes through here is well-formed JSON, so an error found afterwards is about the
    // content and not the syntax.
    void Write(const std::string& name, const Json& json) const { WriteText(name, json.dump(1)); }
    // Takes the text unparsed, for content a Json value cannot express: a syntax error, a key
    // given twice or a number beyond double. A new name such as extra.json adds a file to the
    // catalogue.
    void WriteText(const std::string& name, const std::string& text) const { _copy.WriteRaw(name, text); }
    // Edits of the same file add up, because each one starts from what the last one wrote. The
    // change receives the root of the file, and operator[] on it creates a missing key, so a
    // misspelt section would be added without any complaint here.
    void Edit(const std::string& name, const std::function<void(Json&)>& change) const {
        Json json = Read(name);
        change(json);
        Write(name, json);
    }
    // Fills the same holders on each call and returns only the outcome; the loaded data is read
    // from _catalogue.
    CatalogueLoadResult Load() {
        return CatalogueLoader::LoadFromFolder(_copy.DataFolder(), _catalogue.Data, _catalogue.Stories,
                                               _catalogue.Heroes);
    }

    Catalogue _catalogue;
    // GoogleTest builds a new fixture object for each test, so each one begins with its own copy
    // and its own holders.
    CatalogueFolder _copy;
};

} // namespace

TEST(CatalogueLoader, ShippedCatalogueLoadsWithoutErrors) {
    Catalogue fromFolder;
    const auto result = CatalogueLoader::LoadFromFolder(SourceData.string(), fromFolder.Data,
                                                        fromFolder.Stories, fromFolder.Heroes);
    // Stops here on failure, since comparing holders of a failed load would only bury the real
    // messages.
    ASSERT_TRUE(result.Ok) << JoinErrors(result);
    EXPECT_TRUE(result.Errors.empty());
    // A lower bound, equal to the minimum the loader itself demands, so that adding generators to
    // the catalogue does not break the test.
    EXPECT_GE(fromFolder.Data.GeneratorsData.size(), 9u);

    // The embedded copy is the same content.
    Catalogue embedded;
    const auto embeddedResult =
        CatalogueLoader::LoadEmbedded(embedded.Data, embedded.Stories, embedded.Heroes);
    ASSERT_TRUE(embeddedResult.Ok) << JoinErrors(embeddedResult);
    // Lists of records are compared by length, the level thresholds value by value.
    EXPECT_EQ(embedded.Data.GeneratorsData.size(), fromFolder.Data.GeneratorsData.size());
    EXPECT_EQ(embedded.Data.PlayerData.LevelUpTresholds, fromFolder.Data.PlayerData.LevelUpTresholds);
    EXPECT_EQ(embedded.Stories.StoriesData.size(), fromFolder.Stories.StoriesData.size());
    EXPECT_EQ(embedded.Heroes.AdventuresData.size(), fromFolder.Heroes.AdventuresData.size());
}

TEST_F(CatalogueCopy, ReferencesPointIntoTheHoldersArrays) {
    // The authored JSON is kept for comparison: where the file gives an id, the loaded record must
    // hold a pointer to the record with that id.
    const Json stories = Read("stories.json");
    ASSERT_TRUE(Load().Ok);
    const auto& loaded = _catalogue.Stories;
    // Both sides are indexed with the same i below, so differing lengths must end the test here.
    ASSERT_EQ(loaded.TriggersData.size(), stories["TriggersData"].size());
    for (std::size_t i = 0; i < loaded.TriggersData.size(); ++i) {
        const StoryData* story = loaded.TriggersData[i].TriggeredStory;
        ASSERT_NE(story, nullptr);
        // The two bounds show that the pointer leads into the holder's own array. A separate copy
        // of the story would have the right StoryID as well and pass the last check, but changes
        // to the holder's record would not reach it.
        EXPECT_GE(story, loaded.StoriesData.data());
        EXPECT_LT(story, loaded.StoriesData.data() + loaded.StoriesData.size());
        EXPECT_EQ(story->StoryID, stories["TriggersData"][i]["TriggeredStory"].get<int>());
    }
    for (std::size_t i = 0; i < loaded.StoriesData.size(); ++i) {
        const auto& authored = stories["StoriesData"][i]["Characters"];
        ASSERT_EQ(loaded.StoriesData[i].Characters.size(), authored.size());
        for (std::size_t k = 0; k < authored.size(); ++k) {
            // Must end the test on null, because the next line follows the pointer.
            ASSERT_NE(loaded.StoriesData[i].Characters[k], nullptr);
            EXPECT_EQ(loaded.StoriesData[i].Characters[k]->ID, authored[k].get<int>());
        }
    }
    // This reference belongs to the running game and cannot be authored, so a load leaves it null.
    EXPECT_EQ(loaded.StoryWaitingToBeRun, nullptr);
}

// Live fields the content leaves out start from their defaults on every load, even in holders a
// game has already played with.
TEST(CatalogueLoader, EveryLoadStartsFromEmptyHolders) {
    Catalogue catalogue;
    ASSERT_TRUE(CatalogueLoader::LoadEmbedded(catalogue.Data, catalogue.Stories, catalogue.Heroes).Ok);
    // Each holder is dirtied in a different way: a changed live field, a set reference and an
    // extra record. The second load has to undo all three.
    catalogue.Data.GeneratorsData[0].CurrentUpgradeTicks = 77;
    // Points into an array that the next load fills again, so keeping it would leave a pointer to
    // a record of the earlier load.
    catalogue.Stories.StoryWaitingToBeRun = &catalogue.Stories.StoriesData[0];
    catalogue.Heroes.HeroesData.emplace_back();
    ASSERT_TRUE(CatalogueLoader::LoadEmbedded(catalogue.Data, catalogue.Stories, catalogue.Heroes).Ok);
    Catalogue fresh;
    ASSERT_TRUE(CatalogueLoader::LoadEmbedded(fresh.Data, fresh.Stories, fresh.Heroes).Ok);
    // Compared with a fresh load and not with a fixed number, so the test holds whatever the
    // default or the authored value is.
    EXPECT_EQ(catalogue.Data.GeneratorsData[0].CurrentUpgradeTicks,
              fresh.Data.GeneratorsData[0].CurrentUpgradeTicks);
    EXPECT_EQ(catalogue.Stories.StoryWaitingToBeRun, nullptr);
    EXPECT_EQ(catalogue.Heroes.HeroesData.size(), fresh.Heroes.HeroesData.size());

    // The sections a load lacks are left empty too, not kept from before.
    const auto empty =
        CatalogueLoader::LoadFromTexts({}, catalogue.Data, catalogue.Stories, catalogue.Heroes);
    // With no texts at all the sections are missing, so the load fails, yet the holders must still
    // have been emptied.
    EXPECT_FALSE(empty.Ok);
    EXPECT_TRUE(catalogue.Data.GeneratorsData.empty() && catalogue.Stories.StoriesData.empty() &&
                catalogue.Heroes.HeroTeamsData.empty());
}

TEST_F(CatalogueCopy, AbsentKeysKeepDefaultsAndEnumsReadAsNamesOrNumbers) {
    Edit("generators.json", [](Json& json) {
        Json& generator = json["GeneratorsData"][0];
        // With these keys gone, the values checked for the first generator below can only come
        // from the loader or the type's defaults.
        for (const char* key : {"StoredResources", "TicksPerClick", "AllowMultipleGeneratePerTick", "Type"}) {
            generator.erase(key);
        }
        // A number is accepted in place of the enum's name: 1 must be read as Character here, and
        // 4 as OfflineTime in the upgrades below.
        json["GeneratorsData"][1]["Type"] = 1;
    });
    Edit("upgrades.json", [](Json& json) {
        json["UpgradesData"][0]["UpgradeType"] = "GenerateAmount";
        json["UpgradesData"][1]["UpgradeType"] = 4;
    });
    // Read after the edits, so it shows the same file that Load is about to use.
    const Json generators = Read("generators.json");
    const auto result = Load();
    ASSERT_TRUE(result.Ok) << JoinErrors(result);
    const GeneratorData& first = _catalogue.Data.GeneratorsData[0];
    EXPECT_EQ(first.TicksPerClick, 4);
    EXPECT_TRUE(first.AllowMultipleGeneratePerTick);
    EXPECT_EQ(first.Type, UpgradableType::Generator);
    // A store that is not authored gets an empty entry per produced resource.
    EXPECT_EQ(first.StoredResources, std::vector<double>(first.BaseResourceGeneration.size(), 0.0));
    EXPECT_EQ(_catalogue.Data.GeneratorsData[1].Type, UpgradableType::Character);
    EXPECT_EQ(_catalogue.Data.UpgradesData[0].UpgradeType, UpgradeType::GenerateAmount);
    EXPECT_EQ(_catalogue.Data.UpgradesData[1].UpgradeType, UpgradeType::OfflineTime);
    // The missing keys must not disturb the rest of the record, so a field that was left in is
    // checked too.
    EXPECT_EQ(first.ID, generators["GeneratorsData"][0]["ID"].get<int>());
}

// One fault per case: loading fails and one message names the file, the record and the field.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* Name;
    // Runs on the test's own fixture before the load, and may edit several files or one file more
    // than once.
    std::function<void(CatalogueCopy&)> Break;
    // Fragments that must all occur in one single message.
    std::vector<std::string> Expected;
};

// GoogleTest finds this function through the namespace of BrokenCase, so the two must stay in the
// same one. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& brokenCase, std::ostream* out) {
    *out << brokenCase.Name;
}

// CatalogueCopy is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class BrokenCatalogue : public CatalogueCopy, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCatalogue, IsRefusedWithAMessageNamingTheFault) {
    GetParam().Break(*this);
    const auto result = Load();
    EXPECT_FALSE(result.Ok);
    // One matching message is enough. Further errors are allowed, since a single change can break
    // more than one rule.
    EXPECT_TRUE(HasError(result, GetParam().Expected)) << "errors:" << JoinErrors(result);
}

namespace {

// A negative index means that the section is one object, like PlayerData; from 0 up it picks a
// record of an array. Index 3 with GeneratorsData and TicksPerClick, for example, sets
// GeneratorsData[3].TicksPerClick.
void SetField(CatalogueCopy& copy, const std::string& file, const std::string& section, int index,
              const std::string& field, const Json& value) {
    copy.Edit(file, [&](Json& json) {
        // The index must exist in the shipped file: on a Json that can be changed, an index past
        // the end fills the array up with nulls instead of failing.
        Json& record = index < 0 ? json[section] : json[section][static_cast<std::size_t>(index)];
        // Adds the field if the record lacks it, which is how the cases for unknown and live
        // fields get theirs in.
        record[field] = value;
    });
}

// Each row has a name, a change and the expected fragments. Record numbers count from 0, as in the
// messages. Where a message quotes an id from the shipped data, the row stops at "(ID " and goes
// on after it, so it does not depend on that id.
const BrokenCase BrokenCases[] = {
    {"MissingSection",
     [](auto& c) { c.Edit("game.json", [](Json& j) { j.erase("PlayerData"); }); },
     {"catalogue: PlayerData: section is missing"}},
    {"DuplicatedSection",
     [](auto& c) {
         // The repeated section has the four balances it needs, so the repetition is its only
         // fault.
         c.Edit("quests.json", [](Json& j) { j["EconomyData"] = {{"Resources", {0, 0, 0, 0}}}; });
     },
     {"quests.json: EconomyData: section already given in game.json"}},
    {"UnknownSection",
     [](auto& c) { c.Edit("heroes.json", [](Json& j) { j["HeroData"] = Json::array(); }); },
     {"heroes.json: HeroData: unknown section"}},
    {"LiveSectionAuthored",
     [](auto& c) { c.Edit("stories.json", [](Json& j) { j["StoryWaitingToBeRun"] = Json::object(); }); },
     {"stories.json: StoryWaitingToBeRun: is set by the game"}},
    {"UnknownField",
     [](auto& c) { SetField(c, "generators.json", "GeneratorsData", 3, "TicksPerClik", 4); },
     {"generators.json: GeneratorsData[3] (ID ", "): TicksPerClik: unknown field"}},
    {"LiveReferenceAuthored",
     [](auto& c) { SetField(c, "quests.json", "QuestUnitsData", 0, "CurrentQuest", 1); },
     {"quests.json: QuestUnitsData[0]", ": CurrentQuest: is set by the game"}},
    {"WrongType",
     [](auto& c) { SetField(c, "generators.json", "GeneratorsData", 2, "TicksPerClick", "four"); },
     {"generators.json: GeneratorsData[2] (ID ", "): TicksPerClick: expected an integer, got string"}},
    {"FractionForAnInteger",
     [](auto& c) { SetField(c, "generators.json", "GeneratorsData", 2, "TicksRequiredToGenerate", 2.5); },
     {"GeneratorsData[2] (ID ", "): TicksRequiredToGenerate: expected an integer, got number 2.5"}},
    {"WrongElementType",
     [](auto& c) {
         // The first element is a valid string, so the message has to point at element 1 and not
         // just at the list.
         SetField(c, "game.json", "PlayerData", -1, "LevelUpTexts", Json::array({"a", 7}));
     },
     {"game.json: PlayerData: LevelUpTexts[1]: expected a string"}},
    {"UnknownEnumName",
     [](auto& c) { SetField(c, "upgrades.json", "UpgradesData", 0, "UpgradeType", "Speed"); },
     {"upgrades.json: UpgradesData[0] (ID ", "): UpgradeType: unknown value \"Speed\""}},
    {"EnumNumberOutOfRange",
     [](auto& c) { SetField(c, "upgrades.json", "UpgradesData", 1, "UpgradeType", 9); },
     {"upgrades.json: UpgradesData[1] (ID ", "): UpgradeType: 9 is not a value"}},
    {"NumberTooLargeForAFloat",
     [](auto& c) { SetField(c, "game.json", "GameData", -1, "TickTimer", 1e39); },
     {"game.json: GameData: TickTimer: ", "too large for a single-precision number"}},
    {"NumberBeyondDouble",
     [](auto& c) { c.WriteText("extra.json", R"({"BoostsData": {"CostForTimeSkip": [1e999]}})"); },
     {"extra.json: invalid JSON", "1e999"}},
    {"InvalidJson",
     [](auto& c) { c.WriteText("rewards.json", "{\"ChestData\": {\n  \"ChanceForResource\": 80,\n}"); },
     {"rewards.json: invalid JSON: parse error at line 3"}},
    {"DuplicateKey",
     [](auto& c) {
         // Written as raw text, because a Json object holds one value per key and could not carry
         // the repetition.
         c.WriteText("extra.json", R"({"BoostsData": {"CostForTimeSkip": [1], "CostForTimeSkip": [2]}})");
     },
     {"extra.json: CostForTimeSkip: appears twice in one object"}},
    {"TooFewGenerators",
     [](auto& c) {
         c.Edit("generators.json", [](Json& j) {
             auto& generators = j["GeneratorsData"];
             // Keeps records 0 to 7, one fewer than the minimum of nine.
             generators.erase(generators.begin() + 8, generators.end());
         });
     },
     {"generators.json: GeneratorsData: must have at least 9 entries, has 8"}},
    {"DuplicateId",
     [](auto& c) {
         c.Edit("generators.json",
                [](Json& j) { j["GeneratorsData"][4]["ID"] = j["GeneratorsData"][1]["ID"]; });
     },
     {"generators.json: GeneratorsData[4] (ID ", "): ID: ", "is already the id of GeneratorsData[1]"}},
    {"EmptyTierThresholds",
     [](auto& c) { SetField(c, "generators.json", "GeneratorsData", 3, "LevelsForTier", Json::array()); },
     {"generators.json: GeneratorsData[3] (ID ", "): LevelsForTier: must not be empty"}},
    {"DecreasingTierThresholds",
     [](auto& c) {
         SetField(c, "generators.json", "GeneratorsData", 5, "SameLevelsForEachTier", false);
         // The list rises from 0 to 10 and then falls to 5, so entry 2 is the first at fault and
         // the message quotes the 10 before it.
         SetField(c, "generators.json", "GeneratorsData", 5, "LevelsForTier", Json::array({0, 10, 5}));
     },
     {"GeneratorsData[5] (ID ", "): LevelsForTier[2]: must be greater than the entry before it (10)"}},
    {"DecreasingLevelThresholds",
     [](auto& c) {
         c.Edit("game.json", [](Json& j) {
             auto& thresholds = j["PlayerData"]["LevelUpTresholds"];
             // Taken from the entry before it, so the row still breaks the order if the shipped
             // thresholds change.
             thresholds[2] = thresholds[1].get<double>() - 1.0;
         });
     },
     {"game.json: PlayerData: LevelUpTresholds[2]: must be greater than the entry before it"}},
    {"LevelTablesShorterThanThresholds",
     [](auto& c) {
         c.Edit("game.json", [](Json& j) {
             auto& texts = j["PlayerData"]["NextGoalText"];
             const auto levels = static_cast<std::ptrdiff_t>(j["PlayerData"]["LevelUpTresholds"].size());
             // Leaves one text fewer than there are thresholds: five thresholds would keep four
             // texts. The shipped list must be at least that long, or the erased range would start
             // beyond its end.
             texts.erase(texts.begin() + levels - 1, texts.end());
         });
     },
     {"game.json: PlayerData: NextGoalText: must have at least"}},
    {"CharacterGoalNotAGoal",
     [](auto& c) {
         c.Edit("game.json", [](Json& j) { j["PlayerData"]["CharacterGoals"][1] = "Win a character"; });
     },
     {"game.json: PlayerData: CharacterGoals[1]: \"Win a character\" is not one of NextGoalText"}},
    {"ZeroTickLength",
     [](auto& c) { SetField(c, "game.json", "GameData", -1, "TickTimer", 0); },
     {"game.json: GameData: TickTimer: must be greater than 0"}},
    {"ThreeBalances",
     [](auto& c) {
         SetField(c, "game.json", "EconomyData", -1, "Resources", Json::array({0, 0, 0}));
     },
     {"game.json: EconomyData: Resources: must have exactly 4 entries, has 3"}},
    {"SevenStorePrices",
     [](auto& c) {
         SetField(c, "rewards.json", "IAPStoreData", -1, "PremiumPrices", Json::array({1, 2, 3, 4, 5, 6, 7}));
     },
     {"rewards.json: IAPStoreData: PremiumPrices: must have exactly 6 entries, has 7"}},
    {"GenerationGrowthShorterThanOutput",
     [](auto& c) {
         // Both lists are set, two outputs against one growth factor, so the row does not depend
         // on how many resources this generator has in the shipped file.
         SetField(c, "generators.json", "GeneratorsData", 6, "BaseResourceGeneration",
                  Json::array({1.0, 0.5}));
         SetField(c, "generators.json", "GeneratorsData", 6, "ResourceGenerationMultipler",
                  Json::array({1.1}));
     },
     {"GeneratorsData[6] (ID ", "): ResourceGenerationMultipler: must have exactly 2 entries, has 1"}},
    // An endless ladder whose steps are no further apart pays every step at once, without end.
    {"EndlessAchievementWithoutSteps",
     [](auto& c) { SetField(c, "achievements.json", "AchivementsData", 3, "InfiniteGoal", 0); },
     {"achievements.json: AchivementsData[3] (ID ", "): InfiniteGoal: must be greater than 0, is 0"}},
    {"EndlessAchievementGoingBack",
     [](auto& c) { SetField(c, "achievements.json", "AchivementsData", 4, "InfiniteGoal", -4); },
     {"achievements.json: AchivementsData[4] (ID ", "): InfiniteGoal: must be greater than 0, is -4"}},
    // The shipped quest-speed upgrades take 25 minutes, 6000 ticks of a quarter second, off at
    // their top levels: a quest of that length or shorter would have no time left.
    {"QuestEmptiedBySpeedUps",
     [](auto& c) { SetField(c, "quests.json", "QuestsData", 0, "TimeToComplete", 6000); },
     {"quests.json: QuestsData[0] (ID ",
      "): TimeToComplete: must be longer than the 6000 ticks the quest-speed upgrades of UpgradesData take "
      "off at their top levels, is 6000"}},
    {"NoTicksPerGeneration",
     [](auto& c) { SetField(c, "generators.json", "GeneratorsData", 0, "TicksRequiredToGenerate", 0); },
     {"GeneratorsData[0] (ID ", "): TicksRequiredToGenerate: must be at least 1, is 0"}},
    {"MissingUpgradeType",
     [](auto& c) {
         c.Edit("upgrades.json", [](Json& j) {
             for (auto& upgrade : j["UpgradesData"]) {
                 // The type may be authored as a name or as a number, so both forms are replaced.
                 // Comparing a Json string with a number is simply false, not an error.
                 if (upgrade["UpgradeType"] == "OfflineTime" || upgrade["UpgradeType"] == 4) {
                     upgrade["UpgradeType"] = "BuildingSpeed";
                 }
             }
         });
     },
     {"upgrades.json: UpgradesData: needs at least one upgrade of type OfflineTime"}},
    {"TooFewDailyRewards",
     [](auto& c) {
         c.Edit("daily_rewards.json", [](Json& j) {
             auto& days = j["DailyRewardsData"];
             // Keeps 19 days, one short of the minimum.
             days.erase(days.begin() + 19, days.end());
         });
     },
     {"daily_rewards.json: DailyRewardsData: must have at least 20 entries"}},
    {"QuestIdZero",
     [](auto& c) { SetField(c, "quests.json", "QuestsData", 0, "ID", 0); },
     {"quests.json: QuestsData[0] (ID 0): ID: must be at least 1, is 0"}},
    {"TeamIdNotItsPosition",
     [](auto& c) { SetField(c, "heroes.json", "HeroTeamsData", 0, "ID", 5); },
     {"heroes.json: HeroTeamsData[0] (ID 5): ID: must equal the team's position 0"}},
    {"TeamWithTenPositions",
     [](auto& c) {
         SetField(c, "heroes.json", "HeroTeamsData", 0, "PositionsTypes",
                  Json::array({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
     },
     {"heroes.json: HeroTeamsData[0] (ID 0): PositionsTypes: must have exactly 11 entries, has 10"}},
    {"TriggerNamingNoStory",
     [](auto& c) { SetField(c, "stories.json", "TriggersData", 0, "TriggeredStory", 987654); },
     {"stories.json: TriggersData[0]: TriggeredStory: no story of StoriesData has the StoryID 987654"}},
    {"StoryNamingNoSpeaker",
     [](auto& c) { SetField(c, "stories.json", "StoriesData", 0, "Characters", Json::array({987654})); },
     {"stories.json: StoriesData[0] (StoryID ",
      "): Characters[0]: no record of CharactersData has the id 987654"}},
    {"StoryWithoutLines",
     [](auto& c) { SetField(c, "stories.json", "StoriesData", 0, "Dialogs", Json::array()); },
     {"stories.json: StoriesData[0] (StoryID ", "): Dialogs: must not be empty"}},
    {"FirstAdventureMissing",
     [](auto& c) { c.Edit("heroes.json", [](Json& j) { j["MainHeroData"]["CurrentAdventure"] = 987654; }); },
     {"heroes.json: MainHeroData: CurrentAdventure: no record of AdventuresData has the id 987654"}},
    {"DailyRewardForNoGenerator",
     [](auto& c) {
         // The reward type is set along with the index, so that the index means a generator
         // whatever the shipped record gives.
         SetField(c, "daily_rewards.json", "DailyRewardsData", 2, "RewardType", "Generator");
         SetField(c, "daily_rewards.json", "DailyRewardsData", 2, "Index", 987654);
     },
     {"daily_rewards.json: DailyRewardsData[2]: Index: no record of GeneratorsData has the id 987654"}},
    {"AdventureIdsWithAGap",
     [](auto& c) { SetField(c, "heroes.json", "AdventuresData", 2, "ID", 5); },
     {"heroes.json: AdventuresData[2] (ID 5): ID: must be 3 (ids run 1, 2, 3... in order), is 5"}},
    {"AdventureWithoutDuration",
     [](auto& c) { SetField(c, "heroes.json", "AdventuresData", 0, "AdventureCompletionTime", 0); },
     {"heroes.json: AdventuresData[0] (ID 1): AdventureCompletionTime: must be at least 1, is 0"}},
    {"RewardRangeHighestFirst",
     [](auto& c) {
         // The pair is a lowest and a highest amount, so the second entry is reported, measured
         // against the 3 before it.
         SetField(c, "rewards.json", "RewardsData", -1, "HeroAmount", Json::array({3, 1}));
     },
     {"rewards.json: RewardsData: HeroAmount[1]: must be at least 3, is 1"}},
    {"RewardRangeOfOne",
     [](auto& c) { SetField(c, "rewards.json", "RewardsData", -1, "GemsAmount", Json::array({3})); },
     {"rewards.json: RewardsData: GemsAmount: must have exactly 2 entries, has 1"}},
    {"ThreeRewardChances",
     [](auto& c) {
         SetField(c, "rewards.json", "RewardsData", -1, "ChanceForReward", Json::array({1, 1, 1}));
     },
     {"rewards.json: RewardsData: ChanceForReward: must have at least 4 entries, has 3"}},
    {"ChestChancesTooSmall",
     [](auto& c) {
         c.Edit("rewards.json", [](Json& j) {
             // Replaces the whole section. The chances add up to 0 + 0 + 1 = 1, just under the
             // required 2.
             j["ChestData"] = {{"ChanceForLevelUp", 0}, {"ChanceForCharacter", 0}, {"ChanceForResource", 1}};
         });
     },
     {"rewards.json: ChestData: ", "must add up to at least 2"}},
    {"VideoThresholdsNotAscending",
     [](auto& c) {
         // The braces make a Json array. 300 after 600 breaks the order at entry 2; equal
         // neighbours would pass this rule, unlike the one for level thresholds.
         SetField(c, "rewards.json", "VideoData", -1, "UpgradeTimerReductionTresholds", Json{0, 600, 300});
     },
     {"rewards.json: VideoData: UpgradeTimerReductionTresholds[2]: must be at least the entry before it"}},
    {"AchivementVideoGemsNotOnePerSlot",
     [](auto& c) {
         SetField(c, "rewards.json", "VideoData", -1, "GemsForAchivementVideo", Json::array({5, 5}));
     },
     {"rewards.json: VideoData: GemsForAchivementVideo: must have exactly 20 entries, has 2"}},
    {"AchivementVideoSlotsNotTwenty",
     [](auto& c) {
         // One flag too many, where the case above has too few entries: the count must be exactly
         // 20.
         SetField(c, "rewards.json", "VideoData", -1, "AchivementVideoConsumed",
                  Json(std::vector<bool>(21, false)));
     },
     {"rewards.json: VideoData: AchivementVideoConsumed: must have exactly 20 entries, has 21"}},
    {"NewTownBeyondTheLastLevel",
     [](auto& c) { SetField(c, "game.json", "NewTownData", -1, "UnlockedOnLevel", 121); },
     {"game.json: NewTownData: UnlockedOnLevel: must be at most the last player level 120, is 121"}},
    {"NewTownFromTheFirstLevel",
     [](auto& c) { SetField(c, "game.json", "NewTownData", -1, "UnlockedOnLevel", 0); },
     {"game.json: NewTownData: UnlockedOnLevel: must be at least 1, is 0"}},
    {"NewTownWithoutABonus",
     [](auto& c) { SetField(c, "game.json", "NewTownData", -1, "BonusAtUnlock", 0); },
     {"game.json: NewTownData: BonusAtUnlock: must be greater than 0, is 0"}},
    {"NewTownBonusFallingWithTheLevel",
     [](auto& c) { SetField(c, "game.json", "NewTownData", -1, "BonusPerLevel", -0.25); },
     {"game.json: NewTownData: BonusPerLevel: must be at least 0, is -0.25"}},
    {"NewTownCountAuthored",
     [](auto& c) { SetField(c, "game.json", "NewTownData", -1, "TownsFounded", 2); },
     {"game.json: NewTownData: TownsFounded: unknown field"}},
};

} // namespace

// Names each test after its row, so a failure reads as Cases/BrokenCatalogue with the row's name
// at the end, not a number.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenCatalogue, ::testing::ValuesIn(BrokenCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// The faults are of four kinds in four files: a wrong type, an unknown reference, a value out of
// range and broken syntax. Finding them all shows that the loader carries on after the first one.
TEST_F(CatalogueCopy, ReportsEveryFaultOfOneLoad) {
    Edit("generators.json", [](Json& j) { j["GeneratorsData"][2]["TicksPerClick"] = "four"; });
    Edit("stories.json", [](Json& j) { j["TriggersData"][0]["TriggeredStory"] = 987654; });
    Edit("game.json", [](Json& j) { j["GameData"]["TickTimer"] = -1; });
    // An unclosed brace makes the whole file unreadable, so its sections count as absent.
    WriteText("heroes.json", "{");
    const auto result = Load();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(HasError(result, {"generators.json: GeneratorsData[2]", "TicksPerClick"}))
        << JoinErrors(result);
    EXPECT_TRUE(HasError(result, {"stories.json: TriggersData[0]: TriggeredStory"})) << JoinErrors(result);
    EXPECT_TRUE(HasError(result, {"game.json: GameData: TickTimer: must be greater than 0"}))
        << JoinErrors(result);
    EXPECT_TRUE(HasError(result, {"heroes.json: invalid JSON"})) << JoinErrors(result);
    // The sections of the unreadable file are then missing too.
    EXPECT_TRUE(HasError(result, {"catalogue: HeroesData: section is missing"})) << JoinErrors(result);
}

TEST(CatalogueLoader, EmptyFilesAreFineAndAFolderWithoutCatalogueIsAnError) {
    Catalogue catalogue;
    // The object is valid but holds no section, so the load fails for what is missing and not for
    // this file.
    const auto empty = CatalogueLoader::LoadFromTexts({{"placeholder.json", "{}"}}, catalogue.Data,
                                                      catalogue.Stories, catalogue.Heroes);
    EXPECT_FALSE(empty.Ok);
    // Only the missing sections are reported: an empty object is not a fault by itself.
    EXPECT_FALSE(HasError(empty, {"placeholder.json"})) << JoinErrors(empty);
    EXPECT_TRUE(HasError(empty, {"catalogue: GameData: section is missing"}));
    EXPECT_TRUE(HasError(empty, {"catalogue: HeroTeamsData: section is missing"}));

    // The test relies on no folder of this name existing in the system's temporary directory.
    const auto noFolder =
        CatalogueLoader::LoadFromFolder((fs::temp_directory_path() / "qb_no_such_folder").string(),
                                        catalogue.Data, catalogue.Stories, catalogue.Heroes);
    EXPECT_FALSE(noFolder.Ok);
    EXPECT_TRUE(HasError(noFolder, {"catalogue: no catalogue folder"})) << JoinErrors(noFolder);
}
