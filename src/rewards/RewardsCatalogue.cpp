/*
 * Defines how four sections of the game data are read and which values they may hold. The table at
 * the end ties each DataProvider member to a ReadFields overload, chosen by the record's type, and
 * to a check function. The readers only name and fill the fields; the rules on sizes, signs and
 * ranges sit in the checks, which look at the record through CatalogueBuild. Other code leans on
 * those rules: the store indexes its lists and the chest draw rolls its weights without testing
 * them again.
 */
#include "rewards/RewardsCatalogue.h"

#include "core/CatalogueBuild.h"
#include "core/DataProvider.h"
#include "rewards/CardRewardType.h"

#include <array>

namespace {

// Product ids 0 to 5 of the store.
constexpr std::size_t StoreProductCount = 6;

void ReadFields(CatalogueReader& reader, IAPStoreData& record) {
    reader.Field("PremiumPrices", record.PremiumPrices);
    reader.Field("PremiumAmounts", record.PremiumAmounts);
    reader.Field("CardsChests", record.CardsChests);
    reader.Field("ChestsPrices", record.ChestsPrices);
    reader.Field("ChestsPackAmount", record.ChestsPackAmount);
    reader.Field("ChestsPackPrice", record.ChestsPackPrice);
    reader.Field("LastTimePromoWasProposed", record.LastTimePromoWasProposed);
    reader.Field("PromoDisplayed", record.PromoDisplayed);
}

// The keys are spelled exactly like the members, and CheckVideos repeats the names it checks, so a
// rename has to cover the member, the key and the check together.
void ReadFields(CatalogueReader& reader, VideoData& record) {
    reader.Field("LastVideoRevardTimestamp", record.LastVideoRevardTimestamp);
    reader.Field("LastVideoRevardTimestampChest", record.LastVideoRevardTimestampChest);
    reader.Field("LastVideoRevardTimestampSkipTime", record.LastVideoRevardTimestampSkipTime);
    reader.Field("TimeToGetRewardVideo", record.TimeToGetRewardVideo);
    reader.Field("TimeToGetChestRewardVideo", record.TimeToGetChestRewardVideo);
    reader.Field("TimeToGetSkipTimeRewardVideo", record.TimeToGetSkipTimeRewardVideo);
    reader.Field("GemsForVideo", record.GemsForVideo);
    reader.Field("TimeSkipTicksForVideo", record.TimeSkipTicksForVideo);
    reader.Field("GemsForAchivementVideo", record.GemsForAchivementVideo);
    reader.Field("AchivementVideoConsumed", record.AchivementVideoConsumed);
    reader.Field("LevelUpVideoMultipler", record.LevelUpVideoMultipler);
    reader.Field("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds);
    reader.Field("UpgradeTimeReduction", record.UpgradeTimeReduction);
    reader.Field("TimeSkipForAdventureVideo", record.TimeSkipForAdventureVideo);
}

void ReadFields(CatalogueReader& reader, ChestData& record) {
    // Named but not read as a field: the cards come into being when ChestsManager deals them, so
    // the data supplies only the weights.
    reader.LiveOnly("CurrentRewardCards");
    reader.Field("ChanceForLevelUp", record.ChanceForLevelUp);
    reader.Field("ChanceForCharacter", record.ChanceForCharacter);
    reader.Field("ChanceForResource", record.ChanceForResource);
}

void ReadFields(CatalogueReader& reader, RewardsData& record) {
    reader.LiveOnly("CurrentRewardCards");
    reader.Field("ChanceForReward", record.ChanceForReward);
    reader.Field("SecondsOfGeneratorsGold", record.SecondsOfGeneratorsGold);
    reader.Field("GemsAmount", record.GemsAmount);
    reader.Field("BoltsAmount", record.BoltsAmount);
    reader.Field("HeroAmount", record.HeroAmount);
    reader.Field("GeneratorAmount", record.GeneratorAmount);
}

void CheckStore(CatalogueBuild& build) {
    const IAPStoreData& record = build.Data().IAPStoreData;
    auto check = build.Single("IAPStoreData");
    // The store reads both lists by product position, 0 to 5, without a bounds test. With five
    // entries, the last product would be read past the end.
    check.ExactSize("PremiumPrices", record.PremiumPrices, StoreProductCount);
    check.ExactSize("PremiumAmounts", record.PremiumAmounts, StoreProductCount);
    check.AllAtLeast("PremiumAmounts", record.PremiumAmounts, 0.0);
    // The stock must match the level count exactly, because UnopenedChests adds up every entry and
    // a fourth would be counted too. The prices below need only a minimum size, since ChestPrice
    // reads just the entry of the level asked for.
    check.ExactSize("CardsChests", record.CardsChests, static_cast<std::size_t>(ChestLevelCount));
    check.MinSize("ChestsPrices", record.ChestsPrices, static_cast<std::size_t>(ChestLevelCount));
    // Zero passes and makes a chest free. A negative price would make the charge in
    // MakeChestPurchase negative.
    check.AllAtLeast("ChestsPrices", record.ChestsPrices, 0.0);
    check.AtLeast("ChestsPackAmount", record.ChestsPackAmount, 0);
    check.AtLeast("ChestsPackPrice", record.ChestsPackPrice, 0.0);
}

void CheckVideos(CatalogueBuild& build) {
    const VideoData& record = build.Data().VideoData;
    auto check = build.Single("VideoData");
    // Zero is accepted for the three times and the two amounts that follow; only negative values
    // fail.
    check.AtLeast("TimeToGetRewardVideo", record.TimeToGetRewardVideo, 0.0f);
    check.AtLeast("TimeToGetChestRewardVideo", record.TimeToGetChestRewardVideo, 0.0f);
    check.AtLeast("TimeToGetSkipTimeRewardVideo", record.TimeToGetSkipTimeRewardVideo, 0.0f);
    check.AtLeast("GemsForVideo", record.GemsForVideo, 0);
    check.AtLeast("TimeSkipTicksForVideo", record.TimeSkipTicksForVideo, 0);
    const auto slots = static_cast<std::size_t>(AchivementVideoSlotCount);
    // One amount per slot: an amount beyond the slots could never be paid.
    check.ExactSize("GemsForAchivementVideo", record.GemsForAchivementVideo, slots);
    // Held to the same slot count as the amounts above, so one slot index fits both lists.
    check.ExactSize("AchivementVideoConsumed", record.AchivementVideoConsumed, slots);
    // The extra level-up reward is the reward times (multiplier - 1).
    check.AtLeast("LevelUpVideoMultipler", record.LevelUpVideoMultipler, 1);
    check.Increasing("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds, false);
    check.AtLeast("UpgradeTimeReduction", record.UpgradeTimeReduction, 0.0f);
    check.AtLeast("TimeSkipForAdventureVideo", record.TimeSkipForAdventureVideo, 0);
}

void CheckChests(CatalogueBuild& build) {
    const ChestData& record = build.Data().ChestData;
    auto check = build.Single("ChestData");
    // A single weight may be 0, which takes that kind out of the draw: the running total does not
    // grow there, so it is never the first to reach the roll. The sum still needs to be 2, which
    // leaves exactly one possible roll, 1; a sum of 1 would leave none.
    check.AtLeast("ChanceForLevelUp", record.ChanceForLevelUp, 0);
    check.AtLeast("ChanceForCharacter", record.ChanceForCharacter, 0);
    check.AtLeast("ChanceForResource", record.ChanceForResource, 0);
    // The kind is drawn from 1 to MaxRoll - 1.
    check.Require(record.MaxRoll() >= 2, "ChanceForResource",
                  "the three chances must add up to at least 2, they add up to " +
                      std::to_string(record.MaxRoll()));
}

void CheckRewards(CatalogueBuild& build) {
    const RewardsData& record = build.Data().RewardsData;
    auto check = build.Single("RewardsData");
    // The list is indexed by CardRewardType, so it needs an entry for each of the four kinds, even
    // though only two of them count in the sum below.
    check.MinSize("ChanceForReward", record.ChanceForReward, static_cast<std::size_t>(CardRewardTypeCount));
    check.AllAtLeast("ChanceForReward", record.ChanceForReward, 0);
    // Keeps the indexing below inside the list when the size rule above has not been met.
    if (record.ChanceForReward.size() >= static_cast<std::size_t>(CardRewardTypeCount)) {
        // Adventures deal resource and hero cards only; the kind is drawn from 1 to sum - 1.
        const int sum = record.ChanceForReward[static_cast<std::size_t>(CardRewardType::Resource)] +
                        record.ChanceForReward[static_cast<std::size_t>(CardRewardType::HeroUpgrade)];
        // Weights of the other kinds do not help: 50 for GeneratorUpgrade with 1 for Resource and
        // 0 for HeroUpgrade gives a sum of 1 and fails.
        check.Require(sum >= 2, "ChanceForReward",
                      "the Resource and HeroUpgrade chances must add up to at least 2, they add up to " +
                          std::to_string(sum));
    }
    check.AtLeast("SecondsOfGeneratorsGold", record.SecondsOfGeneratorsGold, 0);
    using Range = std::pair<const char*, const std::vector<int>*>;
    // Each list is paired with its name so that one loop applies the same rule to all four and
    // names the right field; the pointers avoid copying the vectors.
    const std::array<Range, 4> ranges{
        Range{"GemsAmount", &record.GemsAmount}, Range{"BoltsAmount", &record.BoltsAmount},
        Range{"HeroAmount", &record.HeroAmount}, Range{"GeneratorAmount", &record.GeneratorAmount}};
    // Each range is lowest, highest.
    for (const auto& [name, range] : ranges) {
        check.ExactSize(name, *range, 2);
        // The ends are read only when both exist. The lowest value serves as the limit for the
        // highest: 3 and 5 pass, 4 and 4 pass as a fixed amount, 5 and 3 fail on the second entry.
        if (range->size() == 2) {
            check.AtLeast(std::string(name) + "[0]", (*range)[0], 0);
            check.AtLeast(std::string(name) + "[1]", (*range)[1], (*range)[0]);
        }
    }
}

} // namespace

// The table is built on the first call and later calls return the same object, so the reference
// stays valid while the program runs. A further section needs a DataProvider member, a ReadFields
// overload for its type and a check function, joined by one more entry here.
const CatalogueTable& RewardsCatalogue() {
    static const CatalogueTable table{
        .Sections = {SingleSection("IAPStoreData", &DataProvider::IAPStoreData, ReadFields, CheckStore),
                     SingleSection("VideoData", &DataProvider::VideoData, ReadFields, CheckVideos),
                     SingleSection("ChestData", &DataProvider::ChestData, ReadFields, CheckChests),
                     SingleSection("RewardsData", &DataProvider::RewardsData, ReadFields, CheckRewards)},
    };
    return table;
}
