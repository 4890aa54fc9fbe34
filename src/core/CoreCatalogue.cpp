/*
 * Describes the GameData and EconomyData sections to the loader, pairing each with a function that
 * reads its fields and one that checks them. ReadFields is overloaded on the record type, so one
 * name serves both sections. The functions keep no state: values go into the records and problems
 * into the reader or the build passed in.
 */
#include "core/CoreCatalogue.h"

#include "core/CatalogueBuild.h"
#include "core/DataProvider.h"
#include "core/Resources.h"
#include "core/UnlockTextsCheck.h"

namespace {

void ReadFields(CatalogueReader& reader, GameData& record) {
    reader.Field("ConsentGiven", record.ConsentGiven);
    reader.Field("NewGame", record.NewGame);
    reader.Field("RateMeVisited", record.RateMeVisited);
    reader.Field("TickTimer", record.TickTimer);
    reader.Field("AutoSaveTimer", record.AutoSaveTimer);
    reader.Field("DailyRewardIndex", record.DailyRewardIndex);
    reader.Field("LastDailyRewardCollectedTimestamp", record.LastDailyRewardCollectedTimestamp);
    reader.Field("DailyRewardTimer", record.DailyRewardTimer);
}

void ReadFields(CatalogueReader& reader, EconomyData& record) {
    reader.Field("Resources", record.Resources);
}

// The daily rewards check DailyRewardIndex, the position in their calendar.
void CheckGameData(CatalogueBuild& build) {
    // Keys left out of the content are checked with their defaults, such as 0.25 for TickTimer.
    const GameData& record = build.Data().GameData;
    auto check = build.Single("GameData");
    check.Above("TickTimer", record.TickTimer, 0.0f);
    check.AtLeast("AutoSaveTimer", record.AutoSaveTimer, 1);
    check.AtLeast("DailyRewardTimer", record.DailyRewardTimer, 0.0f);
}

// An authored array replaces all four default balances, and EconomyManager indexes them unchecked:
// with three entries, Ticket (3) would lie past the end.
void CheckEconomy(CatalogueBuild& build) {
    build.Single("EconomyData")
        .ExactSize("Resources", build.Data().EconomyData.Resources,
                   static_cast<std::size_t>(ResourceKindCount));
}

void CheckUnlockTexts(CatalogueBuild& build) {
    for (std::string& error : CheckTextsFollowUnlocks(build.Data(), build.Stories())) {
        build.AddError(std::move(error));
    }
}

} // namespace

// The table is built on the first call and lives until the program ends, so pointers to it stay
// valid.
const CatalogueTable& CoreCatalogue() {
    static const CatalogueTable table{
        .Sections = {SingleSection("GameData", &DataProvider::GameData, ReadFields, CheckGameData),
                     SingleSection("EconomyData", &DataProvider::EconomyData, ReadFields, CheckEconomy)},
        .ContentChecks = {CheckUnlockTexts},
    };
    return table;
}
