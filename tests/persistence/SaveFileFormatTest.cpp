/*
 * Turns save files into text and back and checks both directions. The writer is held to a fixed
 * key order, to compact text and to numbers that read back bit for bit. The reader is held to what
 * it forgives (absent keys, unknown keys, null amounts) and to what it refuses with a reason.
 * OneOfEach supplies a file that reaches every record kind, and GameRecords the smallest set of
 * members the reader accepts as a game. Corrections that need the catalogue are outside these
 * tests, which start no game.
 */
#include "persistence/SaveFileFormat.h"
#include "engine/Services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Returns the keys in the order of the text, because ordered_json keeps insertion order. With the
// plain nlohmann::json they would come back sorted, and the order check would prove nothing.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// A file with one element in every array, so every record kind appears.
MainSaveFile OneOfEach() {
    MainSaveFile file;
    file.savedEconomyData.Resources = {1, 2, 3, 4};
    file.savedRewardsData.AchivementVideoConsumed = {true, false};
    file.savedGenerators.resize(1);
    file.savedGenerators[0].StoredResources = {5};
    file.savedCharacters.resize(1);
    file.savedQuestUnits.resize(1);
    file.savedStories.resize(1);
    file.savedUpgrades.resize(1);
    file.savedAchviements.resize(1);
    file.savedHeroes.resize(1);
    file.savedTeams.resize(1);
    file.savedTeams[0].AssignedHeroes = {-1, 3};
    file.savedAdventures.resize(1);
    file.CardsChests = {0, 1, 2};
    return file;
}

// The records without which a file is no game, as the start of a JSON object's members.
const std::string GameRecords = R"("savedPlayerData":{},"savedGenerators":[{}],"savedDate":{"value":0})";

class SaveFileFormatTest : public ::testing::Test {
protected:
    void SetUp() override { Services::Logger().SetEcho(false); }
    // The logger is reached through the static Services, so lines logged by one test could
    // otherwise be found by a Contains check in the next.
    void TearDown() override { Services::Reset(); }

    // Drops the error text. Tests that check the reason for a refusal call SaveFileFormat::Read
    // themselves.
    static std::optional<MainSaveFile> Read(const std::string& text) {
        std::string error;
        return SaveFileFormat::Read(text, "save.json", error);
    }
};

TEST_F(SaveFileFormatTest, WritesEveryFieldInDeclarationOrderOnOneLine) {
    const std::string text = SaveFileFormat::Write(OneOfEach());
    // No key holds a space and the format has no text values, so a single blank or line break
    // anywhere would mean indented output.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);
    const Json json = Json::parse(text);

    // Every file time is written as an object with the one member "value", so the date records
    // below share this list.
    const std::vector<std::string> date = {"value"};
    struct Record {
        Json Object;
        std::vector<std::string> Keys;
    };
    // The lists are compared as vectors, so a moved key fails just like an absent or extra one. A
    // new field in a save record needs its key here, at the place where the writer puts it.
    const std::vector<Record> records = {
        {json,
         {"savedEconomyData",
          "savedPlayerData",
          "savedRewardsData",
          "savedGenerators",
          "savedCharacters",
          "savedQuestUnits",
          "savedStories",
          "savedUpgrades",
          "savedAchviements",
          "savedHeroes",
          "savedTeams",
          "savedAdventures",
          "savedDate",
          "ConsentGiven",
          "RateMeVisited",
          "CardsChests",
          "DailyRewardIndex",
          "CurrentAdventure",
          "AdventureRunning",
          "AdventureRewardToCollect",
          "LastDailyRewardCollectedTimestamp",
          "LastTimePromoWasProposed",
          "UnclaimedRewardCards",
          "UnclaimedAdventureCards",
          "TownsFounded",
          "TownBonus"}},
        {json["savedEconomyData"], {"Resources"}},
        {json["savedPlayerData"], {"Level", "Exp"}},
        {json["savedRewardsData"],
         {"LastVideoRevardTimestamp", "LastVideoRevardTimestampChest", "LastVideoRevardTimestampSkipTime",
          "AchivementVideoConsumed"}},
        {json["savedGenerators"][0],
         {"BeingUpgraded", "CurrentLevel", "CurrentTier", "CurrentUpgradeTicks", "StoredResources",
          "CurrentGenerateTicks", "Active", "Unlocked"}},
        {json["savedCharacters"][0], {"Unlocked", "UnlockPoints"}},
        {json["savedQuestUnits"][0], {"Unlocked", "CurrentQuestTicks", "QuestId"}},
        {json["savedStories"][0], {"Finished", "RightChoicePicked"}},
        {json["savedUpgrades"][0], {"Level"}},
        {json["savedAchviements"][0], {"Level", "CurrentPoints", "CollectedIndex"}},
        {json["savedHeroes"][0], {"Level", "Unlocked"}},
        {json["savedTeams"][0], {"AssignedHeroes", "CurrentAdventureID"}},
        {json["savedAdventures"][0], {"CurrentAdventureTime", "TeamOnAdventureID"}},
        {json["savedDate"], date},
        {json["savedRewardsData"]["LastVideoRevardTimestampChest"], date},
        {json["LastTimePromoWasProposed"], date},
    };
    for (const auto& record : records) {
        EXPECT_EQ(Keys(record.Object), record.Keys);
    }
    EXPECT_EQ(json["savedTeams"][0]["AssignedHeroes"], Json::parse("[-1,3]"));
    EXPECT_EQ(json["savedRewardsData"]["AchivementVideoConsumed"], Json::parse("[true,false]"));
    // OneOfEach leaves this flag at its default, which shows that a default value is written out
    // and not skipped.
    EXPECT_EQ(json["AdventureRewardToCollect"], false);
}

TEST_F(SaveFileFormatTest, AmountsAndFileTimesReadBackExactly) {
    // Each value strains the number text in its own way: the sign of zero, fractions with no exact
    // binary form, the smallest denormal and both ends of the range. The last one lies above 2^53,
    // where doubles are 16 apart, and is stored as 123456789012345680.
    const std::vector<double> amounts = {1.5e300,
                                         -0.0,
                                         0.1,
                                         1.0 / 3.0,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::lowest(),
                                         123456789012345678.0};
    // 1 January 2019, 00:00 UTC as a Windows file time, and values beyond a double's exact range.
    const std::vector<std::int64_t> fileTimes = {131907744000000000, 131907744000000001,
                                                 std::numeric_limits<std::int64_t>::max(),
                                                 std::numeric_limits<std::int64_t>::min()};
    // Ties the first constant to the calendar date named above. The second is one tick later: a
    // reader that passed integers through a double would round 131907744000000001 back to
    // 131907744000000000 and lose the difference.
    ASSERT_EQ(JsonDateTime(DateTime::FromUtcCalendar(2019, 1, 1)).value, fileTimes[0]);
    MainSaveFile file;
    // One generator is needed for the file to be read at all, since an empty list is refused.
    file.savedGenerators.resize(1);
    file.savedEconomyData.Resources = amounts;
    file.savedDate.value = fileTimes[0];
    file.LastDailyRewardCollectedTimestamp.value = fileTimes[1];
    file.LastTimePromoWasProposed.value = fileTimes[2];
    file.savedRewardsData.LastVideoRevardTimestamp.value = fileTimes[3];

    const std::string text = SaveFileFormat::Write(file);
    EXPECT_NE(text.find(R"("savedDate":{"value":131907744000000000})"), std::string::npos) << text;
    const auto read = Read(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->savedEconomyData.Resources.size(), amounts.size());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // Compares the bits because == takes -0.0 and 0.0 as equal, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read->savedEconomyData.Resources[i]),
                  std::bit_cast<std::uint64_t>(amounts[i]))
            << amounts[i];
    }
    EXPECT_EQ(read->savedDate.value, fileTimes[0]);
    EXPECT_EQ(read->LastDailyRewardCollectedTimestamp.value, fileTimes[1]);
    EXPECT_EQ(read->LastTimePromoWasProposed.value, fileTimes[2]);
    EXPECT_EQ(read->savedRewardsData.LastVideoRevardTimestamp.value, fileTimes[3]);
    EXPECT_EQ(*read, file);
}

TEST_F(SaveFileFormatTest, TextIsByteForByteWhatTheJsonLibraryWritesForTheSameValues) {
    // Random bit patterns reach every kind of double (tiny, huge, integral, negative zero), and
    // the library's own dump of the parsed text is the reference for spacing, order and numbers.
    std::mt19937_64 random(7);
    MainSaveFile file = OneOfEach();
    file.savedEconomyData.Resources.clear();
    for (int i = 0; i < 2000; ++i) {
        // About one pattern in 2048 has all exponent bits set and is NaN or infinity. The writer
        // replaces such values, which would break the equality at the end, so 0.5 * i stands in
        // for them. The fixed seed gives the same values on every run.
        const double value = std::bit_cast<double>(random());
        file.savedEconomyData.Resources.push_back(std::isfinite(value) ? value : 0.5 * i);
    }
    // Short decimals and powers of ten hardly ever come out of random bits, yet they are where
    // number text can change between plain and exponent form.
    for (const double value : {0.0, -0.0, 1.0, 100.0, 1e15, 1e16, 1e-5, 123456.789, 5e-324}) {
        file.savedEconomyData.Resources.push_back(value);
    }
    // The lowest integers are a case of their own: negating INT_MIN or the smallest 64-bit value
    // overflows, so a writer cannot simply print a minus sign and the negated number.
    file.savedPlayerData.Level = std::numeric_limits<int>::min();
    file.savedGenerators[0].CurrentLevel = std::numeric_limits<int>::max();
    file.savedDate.value = std::numeric_limits<std::int64_t>::min();
    file.LastTimePromoWasProposed.value = std::numeric_limits<std::int64_t>::max();
    const std::string text = SaveFileFormat::Write(file);
    // dump() without an argument is compact and ordered_json keeps the order of the keys, so any
    // difference lies in the spacing or in how a number is spelled. This alone does not prove the
    // values right; the read below does.
    EXPECT_EQ(text, Json::parse(text).dump());
    const auto read = Read(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, file);
}

TEST_F(SaveFileFormatTest, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Holds just the three required members, with nothing inside the player and the generator, so
    // the rest of the result has to come from the defaults.
    const auto empty = Read("{" + GameRecords + "}");
    ASSERT_TRUE(empty.has_value());
    MainSaveFile defaults;
    // Matches the one empty generator in GameRecords; a default file has none.
    defaults.savedGenerators.resize(1);
    EXPECT_EQ(*empty, defaults);
    // The reader leaves absent arrays empty. Bringing them to the lengths of the catalogue is the
    // work of SaveFileRepair.
    EXPECT_TRUE(empty->CardsChests.empty());
    EXPECT_TRUE(empty->savedRewardsData.AchivementVideoConsumed.empty());

    // Unknown keys stand at three depths: "future" at the top, "Mood" inside a record and "zone"
    // beside a date's value. The second generator is empty, so the level 7 of the first must not
    // carry over to it.
    const auto partial = Read(R"({"future":{"deep":[1,2]},"savedPlayerData":{"Exp":2.5,"Mood":"x"},
        "savedGenerators":[{"CurrentLevel":7},{}],"savedDate":{"value":5,"zone":"UTC"},"DailyRewardIndex":3})");
    ASSERT_TRUE(partial.has_value());
    MainSaveFile expected;
    expected.savedPlayerData.Exp = 2.5;
    expected.savedGenerators.resize(2);
    expected.savedGenerators[0].CurrentLevel = 7;
    expected.savedDate.value = 5;
    expected.DailyRewardIndex = 3;
    EXPECT_EQ(*partial, expected);
}

// A key renamed by one changed byte reads as absent; the reader names every absent key the game
// always writes, at any depth, and none of a file the writer wrote.
TEST_F(SaveFileFormatTest, ReadingNamesEveryAbsentKeyTheWriterAlwaysWrites) {
    Json json = Json::parse(SaveFileFormat::Write(OneOfEach()));
    std::string error;
    // The old entry shows that Read empties the list before filling it; otherwise "stale" would
    // still be there after a complete file.
    std::vector<std::string> missing = {"stale"};
    ASSERT_TRUE(SaveFileFormat::Read(json.dump(), "save.json", error, missing).has_value());
    // front() is evaluated only when the expectation fails, that is when the list has an entry.
    // The same call on an empty vector would be undefined.
    EXPECT_TRUE(missing.empty()) << missing.front();

    // One key goes from each kind of place: a record, a date inside a record, elements of two
    // arrays and the top level. All of these are optional for loading, so the read below still
    // succeeds and only reports them.
    json["savedPlayerData"].erase("Exp");
    json["savedRewardsData"]["LastVideoRevardTimestamp"].erase("value");
    json["savedGenerators"][0].erase("Active");
    json["savedTeams"][0].erase("CurrentAdventureID");
    json.erase("RateMeVisited");
    // Keys that older files lack are not missing.
    json.erase("UnclaimedRewardCards");
    json.erase("CardsChests");
    json["savedRewardsData"].erase("AchivementVideoConsumed");
    ASSERT_TRUE(SaveFileFormat::Read(json.dump(), "save.json", error, missing).has_value());
    // The paths carry array indexes and are compared in order, which is the order in which the
    // writer puts the keys.
    const std::vector<std::string> expected = {
        "savedPlayerData.Exp", "savedRewardsData.LastVideoRevardTimestamp.value", "savedGenerators[0].Active",
        "savedTeams[0].CurrentAdventureID", "RateMeVisited"};
    EXPECT_EQ(missing, expected);
}

TEST_F(SaveFileFormatTest, RefusesTextThatIsNotASaveFile) {
    const std::string good = SaveFileFormat::Write(OneOfEach());
    struct Case {
        const char* Name;
        std::string Text;
        const char* Reason;
    };
    // Each reason is a part of the error text; for a wrong type it is the path of the value. Most
    // of these texts also lack required records, so the type error has to be reported ahead of
    // those. The integers are the first beyond their range: 2147483648 is INT_MAX + 1. The padded
    // text exceeds MaxBytes by the ten characters around the padding, and the nested one has 100
    // arrays inside an object.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"garbage", "\x01\xff save me", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"array at the top", "[1,2]", "the top level should be an object"},
        {"string for a level", R"({"savedPlayerData":{"Level":"3"}})", "savedPlayerData.Level"},
        {"fraction for a level", R"({"savedPlayerData":{"Level":3.5}})", "savedPlayerData.Level"},
        {"level beyond 32 bits", R"({"savedPlayerData":{"Level":2147483648}})", "savedPlayerData.Level"},
        {"number for a flag", R"({"ConsentGiven":1})", "ConsentGiven"},
        {"object for an array", R"({"savedGenerators":{"0":{}}})", "savedGenerators"},
        {"array for a record", R"({"savedGenerators":[[]]})", "savedGenerators[0]"},
        {"string in amounts", R"({"savedEconomyData":{"Resources":[1,"2"]}})",
         "savedEconomyData.Resources[1]"},
        {"null for a tick count", R"({"savedAdventures":[{"CurrentAdventureTime":null}]})",
         "savedAdventures[0].CurrentAdventureTime"},
        {"file time beyond 64 bits", R"({"savedDate":{"value":9223372036854775808}})", "savedDate.value"},
        {"number too large for a double", R"({"savedPlayerData":{"Exp":1e400}})", "not valid JSON"},
        {"nested too deep", R"({"unknown":)" + std::string(100, '[') + std::string(100, ']') + "}",
         "nested deeper"},
        {"too large", "{\"pad\":\"" + std::string(SaveFileFormat::MaxBytes, 'x') + "\"}", "larger than"},
    };
    for (const auto& [name, text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveFileFormat::Read(text, "save.json", error).has_value()) << name;
        EXPECT_NE(error.find(reason), std::string::npos) << name << ": " << error;
    }
    // Brackets inside strings do not count towards the depth.
    EXPECT_TRUE(Read(R"({"note":")" + std::string(100, '[') + R"(",)" + GameRecords + "}").has_value());
}

// A file that parses but lacks the player, the generators or the date is no game: `{}` would
// otherwise load as a game at level 0 with nothing built.
TEST_F(SaveFileFormatTest, RefusesAFileWithoutThePlayerTheGeneratorsOrTheDate) {
    // Being present is enough for the player and the date, whose contents may fall back to
    // defaults. Generators need an entry too: an absent list gives "holds no savedGenerators", an
    // empty one "holds no generators". The empty object lacks all three and is refused for the
    // player first.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{}", "holds no savedPlayerData"},
        {R"({"savedGenerators":[{}],"savedDate":{"value":0}})", "holds no savedPlayerData"},
        {R"({"savedPlayerData":{},"savedDate":{"value":0}})", "holds no savedGenerators"},
        {R"({"savedPlayerData":{},"savedGenerators":[],"savedDate":{"value":0}})", "holds no generators"},
        {R"({"savedPlayerData":{},"savedGenerators":[{}]})", "holds no savedDate"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveFileFormat::Read(text, "save.json", error).has_value()) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

TEST_F(SaveFileFormatTest, NonFiniteAmountsAreWrittenAsNumbersAndNullAmountsReadAsZero) {
    MainSaveFile file;
    file.savedGenerators.resize(1);
    // JSON has no spelling for these values, and the library would dump them as null. The writer
    // puts in the nearest usable number and logs the path: NaN becomes 0, and the infinities
    // become the largest and lowest double.
    file.savedEconomyData.Resources = {std::nan(""), std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(), 7.0};
    file.savedPlayerData.Exp = std::nan("");
    const std::string text = SaveFileFormat::Write(file);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    EXPECT_TRUE(Services::Logger().Contains("savedEconomyData.Resources[1] is not a finite number"));
    EXPECT_TRUE(Services::Logger().Contains("savedPlayerData.Exp is not a finite number"));

    const auto read = Read(text);
    ASSERT_TRUE(read.has_value());
    const std::vector<double> expected = {0.0, std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::lowest(), 7.0};
    EXPECT_EQ(read->savedEconomyData.Resources, expected);
    EXPECT_EQ(read->savedPlayerData.Exp, 0.0);

    // A file from a writer that let NaN or infinity through as null still loads.
    Services::Logger().Clear();
    // Null is forgiven only where the field is an amount, here a balance and achievement points.
    // For a whole number such as CurrentAdventureTime it is refused, as the table of refusals
    // shows.
    const auto nulls =
        Read(R"({"savedEconomyData":{"Resources":[null,4]},"savedAchviements":[{"CurrentPoints":null}],)" +
             GameRecords + "}");
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(nulls->savedEconomyData.Resources, (std::vector<double>{0.0, 4.0}));
    EXPECT_EQ(nulls->savedAchviements[0].CurrentPoints, 0.0);
    EXPECT_TRUE(Services::Logger().Contains(
        "save.json: savedEconomyData.Resources[0] holds no number (null), read as 0"));
}

} // namespace
