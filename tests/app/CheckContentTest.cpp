/*
 * Runs the real game binary on edited copies of the catalogue and judges it from outside, by exit
 * code and printed text. CheckContent makes the copy, applies a case's change and collects the
 * result; Record finds the entry to change. ExpectRefused then wants exit code 1 and each expected
 * fragment in the output. Runs that should pass call CheckContent directly and want 0.
 */
#include "support/CatalogueFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The exit code stays -1 unless the process ends normally, so a crash matches neither the 0 of a
// pass nor the 1 of a refusal.
struct Checked {
    int ExitCode = -1;
    std::string Output;
};

// `quillbrook --check-content` on a copy of the real catalogue, changed by `change` in one file.
Checked CheckContent(const std::string& file, const std::function<void(Json&)>& change) {
    // Stays in scope until the function returns, so the copy is still there while the child
    // process reads it.
    CatalogueFolder folder;
    if (change) {
        folder.Edit(file, change);
    }
    const std::string command =
        std::string(QB_GAME_BINARY) + " --check-content " + folder.DataFolder() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    Checked checked;
    // Reads to the end before pclose waits for the child. A line longer than the buffer arrives in
    // pieces, which appending joins again.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        checked.Output += buffer.data();
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code itself, and the code in it is only meaningful
    // after a normal exit.
    checked.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return checked;
}

// Searches by ID, while the messages also give the position: ID 1 is GeneratorsData[0]. The
// reference points into the file's JSON, so assigning through it edits the catalogue copy. An
// unknown ID throws instead of leaving the case without its change.
Json& Record(Json& file, const char* section, int id) {
    for (Json& record : file[section]) {
        if (record["ID"] == id) {
            return record;
        }
    }
    throw std::runtime_error("no record " + std::to_string(id));
}

struct RefusalCase {
    const char* What;
    const char* File;
    std::function<void(Json&)> Change;
    std::vector<std::string> Expected;
};

void ExpectRefused(const RefusalCase& c) {
    SCOPED_TRACE(c.What);
    const Checked checked = CheckContent(c.File, c.Change);
    EXPECT_EQ(checked.ExitCode, 1) << checked.Output;
    // Fragments are searched for anywhere in the output, so a case may leave out the start or end
    // of a message.
    for (const std::string& expected : c.Expected) {
        EXPECT_NE(checked.Output.find(expected), std::string::npos) << expected << "\nin\n" << checked.Output;
    }
}

TEST(CheckContent, TheShippedCatalogueGrowsWithinCountingAndPaysQuestsWithinTheirTime) {
    const Checked checked = CheckContent("", nullptr);
    EXPECT_EQ(checked.ExitCode, 0) << checked.Output;
}

TEST(CheckContent, RefusesAGrowthThatOverflowsBelowTheLastTierItsBuildingReaches) {
    // 1.15 to the power of 635 is the first that single precision cannot hold.
    ASSERT_TRUE(std::isfinite(powf(1.15f, 634.0f)));
    // The largest float is about 3.40e38. The power of 634 gives about 3.04e38, and one more
    // factor of 1.15 about 3.49e38, which is infinity.
    ASSERT_FALSE(std::isfinite(powf(1.15f, 635.0f)));
    // The second case leaves LevelsForTier alone, so its level 1040 comes from the shipped
    // catalogue and must follow a change there.
    const std::vector<RefusalCase> cases = {
        {"a level cost",
         "generators.json",
         [](Json& file) {
             Json& stall = Record(file, "GeneratorsData", 1);
             stall["CostMultipler"] = 1.15;
             stall["LevelsForTier"] = {0, 10, 700};
         },
         {"generators.json: GeneratorsData[0] (ID 1): CostMultipler: 1.15 to the power of the level "
          "overflows "
          "single precision at level 635, but LevelsForTier reaches level 700"}},
        {"an output, named by its resource",
         "generators.json",
         [](Json& file) { Record(file, "GeneratorsData", 2)["ResourceGenerationMultipler"] = {1.15}; },
         {"GeneratorsData[1] (ID 2): ResourceGenerationMultipler[0]: 1.15 to the power of the level "
          "overflows single precision at level 635, but LevelsForTier reaches level 1040"}},
    };
    for (const RefusalCase& c : cases) {
        ExpectRefused(c);
    }
    // A cost nobody pays may grow as it likes: a zero base stays zero.
    const Checked free = CheckContent("generators.json", [](Json& file) {
        // A factor of 1.5 passes the single-precision limit at the power of 219, far sooner than
        // 1.15, so only the zero costs can let this through.
        Json& stall = Record(file, "GeneratorsData", 1);
        stall["BaseUpgradeCosts"] = {0, 0, 0};
        stall["CostMultipler"] = 1.5;
    });
    EXPECT_EQ(free.ExitCode, 0) << free.Output;
}

TEST(CheckContent, RefusesAQuestThatPaysMoreThanTheTownEarnsWhileItRuns) {
    // Each point of difficulty pays 10,000 s of gold; a tick is a quarter of a second and the
    // shipped quest-speed upgrades take at most 25 minutes off.
    const std::vector<RefusalCase> cases = {
        {"longer than its authored length",
         "quests.json",
         [](Json& file) {
             // 36000 ticks at four a second are 9000 s, and 25 minutes less leaves 7500 s. The
             // 10000 s paid exceed even the unshortened time.
             Json& quest = Record(file, "QuestsData", 1);
             quest["TimeToComplete"] = 36000; // 9000 s
             quest["Difficulty"] = 1;
         },
         {"quests.json: QuestsData[0] (ID 1): Difficulty: 1 pays 10000 s of the town's gold, more than the "
          "quest takes: TimeToComplete is 9000 s, 7500 s with the quest-speed upgrades at their top levels"}},
        {"only once the upgrades shorten it",
         "quests.json",
         [](Json& file) {
             Json& quest = Record(file, "QuestsData", 2);
             // The pay of 3 * 10000 s equals the authored 30000 s, which alone would not be more
             // than the quest takes. Only the shortened 28500 s makes it too much.
             quest["TimeToComplete"] = 120000; // 30000 s, 28500 s at the quickest
             quest["Difficulty"] = 3;
         },
         {"QuestsData[1] (ID 2): Difficulty: 3 pays 30000 s of the town's gold, more than the quest takes: "
          "TimeToComplete is 30000 s, 28500 s"}},
    };
    for (const RefusalCase& c : cases) {
        ExpectRefused(c);
    }
}

TEST(CheckContent, RefusesANewTownOutOfReachOrWithoutABonusNamingFileFieldAndValue) {
    ExpectRefused(
        {"a new town beyond the last level and a bonus falling with the level",
         "game.json",
         [](Json& file) {
             // Both values are wrong in one edit and both messages are expected, so the check has
             // to carry on after the first problem. The limit of 120 is the shipped catalogue's
             // last player level.
             file["NewTownData"]["UnlockedOnLevel"] = 500;
             file["NewTownData"]["BonusPerLevel"] = -1;
         },
         {"game.json: NewTownData: UnlockedOnLevel: must be at most the last player level 120, is 500",
          "game.json: NewTownData: BonusPerLevel: must be at least 0, is -1"}});
}

} // namespace
