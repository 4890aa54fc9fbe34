/*
 * Tests the rule that catalogue records may only be appended, because saved games refer to them by
 * position. The loader's content check compares the record order with saved_order.txt; the tests
 * edit a catalogue folder, load it and look for the exact error. OrderCases holds the forbidden
 * changes for the parameterised test. The others cover appending, mistakes in the order file
 * itself, and whether the committed file matches the shipped catalogue.
 */
#include "core/CatalogueLoader.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "support/CatalogueFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct Catalogue {
    DataProvider Data;
    StoriesDataProvider Stories;
    HeroesDataProvider Heroes;
};

std::string JoinErrors(const CatalogueLoadResult& result) {
    std::string text;
    for (const auto& error : result.Errors) {
        // The line break comes first, so the list starts below whatever gtest has printed.
        text += "\n  " + error;
    }
    return text;
}

bool HasError(const CatalogueLoadResult& result, const std::string& expected) {
    // Compares whole messages, so position, ID and wording are all fixed. Rewording an error in
    // the loader means changing the texts here too.
    return std::find(result.Errors.begin(), result.Errors.end(), expected) != result.Errors.end();
}

CatalogueLoadResult Load(const CatalogueFolder& folder, Catalogue& catalogue,
                         CatalogueLoader::Checks checks) {
    return CatalogueLoader::LoadFromFolder(folder.DataFolder(), catalogue.Data, catalogue.Stories,
                                           catalogue.Heroes, checks);
}

void Swap(Json& records, std::size_t first, std::size_t second) {
    std::swap(records[first], records[second]);
}

// A record like the one at `index` with another id, to insert or append.
Json WithId(const Json& records, std::size_t index, const char* idKey, int id) {
    // A full copy, so the new record is valid wherever the original was, and adding it to
    // `records` cannot disturb its source.
    Json record = records[index];
    record[idKey] = id;
    return record;
}

// One change to a copy of the shipped catalogue that the game still loads, but that moves saved
// progress onto other records.
struct OrderCase {
    // Becomes part of the gtest name, so it must be unique and made of letters and digits, without
    // spaces.
    const char* Name;
    const char* File;
    // Receives the whole parsed file, not just the array, and changes it in place.
    std::function<void(Json&)> Change;
    std::string Expected;
};

// gtest finds this by argument lookup, so it must stay in the namespace of OrderCase; otherwise
// failures would print the struct as raw bytes.
void PrintTo(const OrderCase& orderCase, std::ostream* out) {
    *out << orderCase.Name;
}

// Each text names the first position that no longer fits. Swapping positions 1 and 2 puts ID 3
// where ID 2 belongs; erasing hero 3 moves ID 4 into its place. Removing the last hero displaces
// nothing, so only the count, 9 against 10, gives it away.
const std::vector<OrderCase> OrderCases = {
    {"Reordered", "generators.json", [](Json& j) { Swap(j["GeneratorsData"], 1, 2); },
     "generators.json: GeneratorsData[1] (ID 3): ID: out of place: saved games keep ID 2 at this position "
     "(savedGenerators in saved_order.txt); records may only be appended"},
    {"ReorderedByStoryId", "stories.json", [](Json& j) { Swap(j["StoriesData"], 0, 1); },
     "stories.json: StoriesData[0] (StoryID 2): StoryID: out of place: saved games keep StoryID 1 at this "
     "position (savedStories in saved_order.txt); records may only be appended"},
    {"Inserted", "quests.json",
     [](Json& j) {
         // Must be a reference: a copy would take the insertion and leave the file unchanged.
         auto& units = j["QuestUnitsData"];
         units.insert(units.begin(), WithId(units, 0, "ID", 99));
     },
     "quests.json: QuestUnitsData[0] (ID 99): ID: out of place: saved games keep ID 1 at this position "
     "(savedQuestUnits in saved_order.txt); records may only be appended"},
    {"RemovedInTheMiddle", "heroes.json", [](Json& j) { j["HeroesData"].erase(3); },
     "heroes.json: HeroesData[3] (ID 4): ID: out of place: saved games keep ID 3 at this position "
     "(savedHeroes in saved_order.txt); records may only be appended"},
    {"RemovedAtTheEnd", "heroes.json", [](Json& j) { j["HeroesData"].erase(j["HeroesData"].size() - 1); },
     "heroes.json: HeroesData: saved games keep 10 records (savedHeroes in saved_order.txt), the catalogue "
     "has "
     "9: ID 9 is missing; records may only be appended"},
};

class SavedOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SavedOrder, ContentCheckRefusesAnythingButAppending) {
    CatalogueFolder folder;
    folder.Edit(GetParam().File, GetParam().Change);
    Catalogue catalogue;
    // The game itself still runs on it; only the content check stands for the players' saves.
    const auto loaded = Load(folder, catalogue, CatalogueLoader::Checks::Load);
    // Shows that the edit breaks no other loading rule, so the failure of the next load comes from
    // the content check.
    ASSERT_TRUE(loaded.Ok) << JoinErrors(loaded);
    // Loads into the same holders again, which relies on the loader coping with records left from
    // the first load.
    const auto checked = Load(folder, catalogue, CatalogueLoader::Checks::LoadAndContent);
    EXPECT_FALSE(checked.Ok);
    EXPECT_TRUE(HasError(checked, GetParam().Expected)) << JoinErrors(checked);
    // One error even where several records moved: an insertion at the front shifts every unit, but
    // only the first misplaced one is reported.
    EXPECT_EQ(checked.Errors.size(), 1u) << JoinErrors(checked);
}

// The outer param is gtest's info object and the inner one the OrderCase; its name replaces the
// running number in the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, SavedOrder, ::testing::ValuesIn(OrderCases),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(SavedOrderCheck, AppendedRecordsPassWhetherOrNotTheirIdsAreListedYet) {
    CatalogueFolder folder;
    // Position 11 holds ID 12, so its copy with ID 13 lands at position 12, behind everything the
    // order file lists.
    folder.Edit("generators.json",
                [](Json& j) { j["GeneratorsData"].push_back(WithId(j["GeneratorsData"], 11, "ID", 13)); });
    folder.Edit("stories.json",
                [](Json& j) { j["StoriesData"].push_back(WithId(j["StoriesData"], 0, "StoryID", 21)); });
    Catalogue catalogue;
    // The order file does not know 13 and 21 yet. Extra records at the end still pass, since no
    // saved position has changed.
    const auto unlisted = Load(folder, catalogue, CatalogueLoader::Checks::LoadAndContent);
    EXPECT_TRUE(unlisted.Ok) << JoinErrors(unlisted);

    // Listed, the appended ids are then held in place like the others.
    std::string order;
    {
        std::ifstream in(folder.File("saved_order.txt"));
        std::ostringstream text;
        text << in.rdbuf();
        order = text.str();
    }
    const auto append = [&order](const std::string& line, const std::string& id) {
        // The newline in front and the colon behind keep the search from matching inside a longer
        // name. It also means the array cannot be on the very first line.
        const auto start = order.find("\n" + line + ":");
        // Searching from start + 1 skips the newline just matched and finds the one ending the
        // line, so "StoriesData: 1 2" becomes "StoriesData: 1 2 21".
        order.insert(order.find('\n', start + 1), " " + id);
    };
    append("GeneratorsData", "13");
    append("StoriesData", "21");
    folder.WriteRaw("saved_order.txt", order);
    EXPECT_TRUE(Load(folder, catalogue, CatalogueLoader::Checks::LoadAndContent).Ok);
    // The same kind of swap as in the Reordered case, now on an appended record: ID 13 comes to
    // position 11, where the list has 12.
    folder.Edit("generators.json", [](Json& j) { Swap(j["GeneratorsData"], 11, 12); });
    EXPECT_TRUE(
        HasError(Load(folder, catalogue, CatalogueLoader::Checks::LoadAndContent),
                 "generators.json: GeneratorsData[11] (ID 13): ID: out of place: saved games keep ID 12 at "
                 "this position (savedGenerators in saved_order.txt); records may only be appended"));
}

// A saved array the file does not hold could be reordered unnoticed.
TEST(SavedOrderCheck, TheOrderFileMustListEverySavedArrayAndOnlyIds) {
    struct FileCase {
        const char* Name;
        std::function<std::string(std::string)> Change;
        std::string Expected;
    };
    const auto dropLine = [](std::string text, const std::string& line) {
        const auto start = text.find("\n" + line + ":");
        // Removes the newline before the line but keeps the one after it, so the neighbours stay
        // on separate lines and the file gets one line shorter.
        return text.erase(start, text.find('\n', start + 1) - start);
    };
    // The line numbers depend on the length of the shipped file, 14 lines. A line added at the end
    // is number 15, or 14 if another was dropped first; adding lines to the shipped file changes
    // these texts.
    const std::vector<FileCase> cases = {
        {"a saved array left out", [&](std::string text) { return dropLine(text, "UpgradesData"); },
         "saved_order.txt: UpgradesData: not listed, though savedUpgrades follows it by position"},
        {"not a saved array", [](std::string text) { return text + "QuestsData: 1 2 3\n"; },
         "saved_order.txt: line 15: expected a saved catalogue array, a colon and its ids, got \"QuestsData: "
         "1 2 "
         "3\""},
        {"listed twice", [](std::string text) { return text + "HeroTeamsData: 0\n"; },
         "saved_order.txt: line 15: HeroTeamsData: listed twice"},
        {"not a number",
         [&](std::string text) { return dropLine(text, "HeroTeamsData") + "HeroTeamsData: 0 x\n"; },
         "saved_order.txt: line 14: HeroTeamsData: the ids must be whole numbers"},
    };
    for (const auto& fileCase : cases) {
        // A new folder for each case, so no change carries over into the next.
        CatalogueFolder folder;
        std::ifstream in(folder.File("saved_order.txt"));
        std::ostringstream text;
        text << in.rdbuf();
        folder.WriteRaw("saved_order.txt", fileCase.Change(text.str()));
        Catalogue catalogue;
        const auto result = Load(folder, catalogue, CatalogueLoader::Checks::LoadAndContent);
        // Asks only that the expected error is among those reported; others may come with it.
        EXPECT_TRUE(HasError(result, fileCase.Expected)) << fileCase.Name << JoinErrors(result);
    }
    CatalogueFolder withoutFile;
    std::filesystem::remove(withoutFile.File("saved_order.txt"));
    Catalogue catalogue;
    EXPECT_TRUE(
        HasError(Load(withoutFile, catalogue, CatalogueLoader::Checks::LoadAndContent),
                 "saved_order.txt: missing: it keeps the order of the records that saved games follow"));
}

// Appending passes the content check, so this is where a forgotten entry shows: the committed
// file lists every record the shipped catalogue saves, in order.
TEST(SavedOrderCheck, TheShippedOrderFileListsEveryShippedRecord) {
    Catalogue catalogue;
    // Loads the catalogue built into the program, with the content check on, so order and missing
    // records are already covered before the lists are compared.
    ASSERT_TRUE(CatalogueLoader::LoadEmbedded(catalogue.Data, catalogue.Stories, catalogue.Heroes,
                                              CatalogueLoader::Checks::LoadAndContent)
                    .Ok);
    std::map<std::string, std::vector<int>> listed;
    // Read from the source tree, so the committed file itself is tested. If it cannot be opened,
    // `listed` stays empty and the comparison at the end fails.
    std::ifstream in(std::filesystem::path(QB_SOURCE_DIR) / "data" / "catalogue" / "saved_order.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream ids(line.substr(line.find(':') + 1));
        // The entry is created even if no IDs follow the colon, so an empty line counts as an
        // empty list and not as a missing array.
        auto& list = listed[line.substr(0, line.find(':'))];
        // Stops at the first text that is not a number; whatever follows it on the line is left
        // out.
        for (int id = 0; ids >> id;) {
            list.push_back(id);
        }
    }
    const auto ids = [](const auto& records) {
        std::vector<int> result;
        for (const auto& record : records) {
            result.push_back(record.ID);
        }
        return result;
    };
    // Stories name their key StoryID, so the generic lambda above, which reads ID, cannot serve
    // them.
    std::vector<int> storyIds;
    for (const StoryData& story : catalogue.Stories.StoriesData) {
        storyIds.push_back(story.StoryID);
    }
    // The keys must be spelled as in the order file. An array newly added there needs an entry
    // here as well, or the maps differ.
    const std::map<std::string, std::vector<int>> shipped = {
        {"GeneratorsData", ids(catalogue.Data.GeneratorsData)},
        {"CharacterTypesData", ids(catalogue.Data.CharacterTypesData)},
        {"QuestUnitsData", ids(catalogue.Data.QuestUnitsData)},
        {"StoriesData", storyIds},
        {"UpgradesData", ids(catalogue.Data.UpgradesData)},
        {"AchivementsData", ids(catalogue.Data.AchivementsData)},
        {"HeroesData", ids(catalogue.Heroes.HeroesData)},
        {"HeroTeamsData", ids(catalogue.Heroes.HeroTeamsData)},
        {"AdventuresData", ids(catalogue.Heroes.AdventuresData)},
    };
    // Compares array names, IDs and their order at once. An appended record whose ID was not added
    // to the file passes the loader but leaves its list one shorter here.
    EXPECT_EQ(listed, shipped);
}

} // namespace
