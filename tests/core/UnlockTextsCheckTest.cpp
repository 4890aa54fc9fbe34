/*
 * Checks that texts shown to the player name nothing that is still locked at that point.
 * CheckedWith takes a copy of the catalogue, applies one change, loads it and returns the errors
 * found by CheckTextsFollowUnlocks. One test expects no errors from the unchanged catalogue, and
 * the other breaks one text or picture at a time and looks for the matching error.
 */
#include "core/UnlockTextsCheck.h"

#include "core/CatalogueLoader.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "support/CatalogueFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The real catalogue, changed by `change` in one file, loaded and checked.
std::vector<std::string> CheckedWith(const std::string& file, const std::function<void(Json&)>& change) {
    // A fresh folder for each call keeps one case's change from reaching the next.
    CatalogueFolder folder;
    if (change) {
        folder.Edit(file, change);
    }
    DataProvider data;
    StoriesDataProvider stories;
    HeroesDataProvider heroes;
    const CatalogueLoadResult loaded =
        CatalogueLoader::LoadFromFolder(folder.DataFolder(), data, stories, heroes);
    // EXPECT is used because ASSERT can only return from a function without a result.
    EXPECT_TRUE(loaded.Ok);
    return CheckTextsFollowUnlocks(data, stories);
}

// Looks the story up by its StoryID, not by its position, and returns a reference into the
// document, so assigning through it changes the catalogue. An unknown id throws and fails the test
// instead of quietly adding an entry.
Json& Story(Json& stories, int id) {
    for (Json& story : stories["StoriesData"]) {
        if (story["StoryID"] == id) {
            return story;
        }
    }
    throw std::runtime_error("no story " + std::to_string(id));
}

TEST(UnlockTextsCheck, TheShippedTextsNameNothingBeforeItOpensAndEachLevelUpShowsWhatItAnnounces) {
    const std::vector<std::string> errors = CheckedWith("", nullptr);
    // Each error becomes a failure of its own, so one run lists them all.
    for (const std::string& error : errors) {
        ADD_FAILURE() << error;
    }
}

TEST(UnlockTextsCheck, ATextNamingWhatIsStillShutIsAnErrorNamingTheLevelThatOpensIt) {
    struct Case {
        const char* What;
        const char* File;
        std::function<void(Json&)> Change;
        // Fragments that must occur together in a single error message.
        std::vector<std::string> Expected;
    };
    // Texts and pictures are indexed from 0 but levels from 1, so entry [1] belongs to level 2 and
    // entry [2] to level 3. Besides texts that name something too early, the cases cover a goal
    // that leaves out the opening level and pictures that do not fit the building their text
    // announces.
    const std::vector<Case> cases = {
        {"a story of the workshop's tenth level and the Upgrades menu",
         "stories.json",
         [](Json& stories) { Story(stories, 7)["Dialogs"][1] = "Spend them in the Upgrades menu!"; },
         {"story 7: Dialogs[1]", "shown at level 0", "\"Upgrades menu\"", "opens at level 4"}},
        {"a story after another inherits its level",
         "stories.json",
         [](Json& stories) { Story(stories, 4)["Dialogs"][0] = "Off to the Starglass Observatory!"; },
         {"story 4: Dialogs[0]", "\"Starglass Observatory\"", "opens at level 34"}},
        {"a level-up text and a building",
         "game.json",
         [](Json& game) { game["PlayerData"]["LevelUpTexts"][1] = "Level 2! The Bellflower Theatre waits."; },
         {"LevelUpTexts[1]", "shown at level 2", "\"Bellflower Theatre\"", "opens at level 30"}},
        {"a goal without the opening level",
         "game.json",
         [](Json& game) {
             game["PlayerData"]["NextGoalText"][0] = "Keep going to open the Sleepy Otter Inn";
         },
         {"NextGoalText[0]", "\"Sleepy Otter Inn\"", "without its opening level 18"}},
        {"a level-up picture of another building",
         "game.json",
         [](Json& game) { game["PlayerData"]["LevelUpImage"][2] = "art/generators/fishmonger_icon"; },
         {"LevelUpTexts[2]", "level 3 text announces the building \"Mossy Wheel Mill\"", "fishmonger_icon"}},
        {"a building's picture over a text that names none",
         "game.json",
         [](Json& game) { game["PlayerData"]["LevelUpImage"][1] = "art/generators/mill_icon"; },
         {"LevelUpTexts[1]", "level 2 picture shows the building \"Mossy Wheel Mill\""}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const std::vector<std::string> errors = CheckedWith(test.File, test.Change);
        std::string all;
        bool found = false;
        for (const std::string& error : errors) {
            all += "\n  " + error;
            // The fragments are looked for within one error at a time; spread over several errors
            // they would not show that any single message explains the problem.
            found = found ||
                    std::all_of(test.Expected.begin(), test.Expected.end(), [&](const std::string& part) {
                        return error.find(part) != std::string::npos;
                    });
        }
        EXPECT_TRUE(found) << "one error names it all; got:" << all;
    }
}

} // namespace
