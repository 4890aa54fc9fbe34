/*
 * Describes how the player, generator and upgrade sections of the catalogue are read and checked.
 * For each section a ReadFields overload copies named fields into a record, and a check function
 * then looks at the filled list or record and reports what breaks the rules the game's indexing
 * and arithmetic rely on. GeneratorsCatalogue ties both to the DataProvider member they fill, and
 * adds the growth check as a content check. The readers judge no values themselves, so a new field
 * with a limit needs a line in both halves.
 */
#include "generators/GeneratorsCatalogue.h"

#include "core/CatalogueBuild.h"
#include "core/DataProvider.h"
#include "core/Resources.h"
#include "generators/GeneratorGrowthCheck.h"
#include "generators/UpgradableType.h"
#include "generators/UpgradeType.h"

#include <algorithm>
#include <string>

// Names are looked up by the enum's numeric value, as CheckUpgrades does for its message, so their
// order has to follow the enumerators.
template <> struct EnumNames<UpgradableType> {
    static constexpr std::array<std::string_view, 2> Names{"Generator", "Character"};
};
template <> struct EnumNames<UpgradeType> {
    static constexpr std::array<std::string_view, 5> Names{"GenerateAmount", "BuildingSpeed", "QuestSpeed",
                                                           "CollectiblesAmount", "OfflineTime"};
};

namespace {

// A new game unlocks the generators at positions 0 and 8.
constexpr std::size_t MinimumGenerators = 9;
// The level panel shows the gold and the bolt entry of every generator's level cost, and the
// upgrades panel the bolt entry of every upgrade's price.
constexpr std::size_t MinimumCostEntries = static_cast<std::size_t>(Resources::Bolt) + 1;
// The upper limit for lists indexed by resource: an entry beyond it would belong to no resource.
constexpr std::size_t ResourceKinds = static_cast<std::size_t>(ResourceKindCount);

// The ReadFields overloads differ only in the record type, which is how one name serves all three
// sections of the table. The strings are the keys of the data, spelled exactly like the members,
// so renaming a member does not rename its key.
void ReadFields(CatalogueReader& reader, PlayerData& record) {
    reader.Field("Level", record.Level);
    reader.Field("Exp", record.Exp);
    reader.Field("LevelUpTresholds", record.LevelUpTresholds);
    reader.Field("LevelUpReward", record.LevelUpReward);
    reader.Field("LevelUpTexts", record.LevelUpTexts);
    reader.Field("LevelUpImage", record.LevelUpImage);
    reader.Field("NextGoalText", record.NextGoalText);
    reader.Field("CharacterGoals", record.CharacterGoals);
}

// Reads the part a generator inherits from UpgradableData. It includes progress such as
// CurrentLevel, CurrentUpgradeTicks and BeingUpgraded, so a record can start in the middle of an
// upgrade.
void ReadUpgradableFields(CatalogueReader& reader, UpgradableData& record) {
    reader.Field("Type", record.Type);
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("Description", record.Description);
    reader.Field("UpgradableImage", record.UpgradableImage);
    reader.Field("CurrentLevel", record.CurrentLevel);
    reader.Field("CurrentTier", record.CurrentTier);
    reader.Field("SameLevelsForEachTier", record.SameLevelsForEachTier);
    reader.Field("LevelsForTier", record.LevelsForTier);
    reader.Field("TicksForTierUpgrade", record.TicksForTierUpgrade);
    reader.Field("BaseUpgradeCosts", record.BaseUpgradeCosts);
    reader.Field("CostMultipler", record.CostMultipler);
    reader.Field("ExpPerTier", record.ExpPerTier);
    reader.Field("ObjectModels", record.ObjectModels);
    reader.Field("CurrentUpgradeTicks", record.CurrentUpgradeTicks);
    reader.Field("BeingUpgraded", record.BeingUpgraded);
    reader.Field("Unlocked", record.Unlocked);
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
}

void ReadFields(CatalogueReader& reader, GeneratorData& record) {
    ReadUpgradableFields(reader, record);
    reader.Field("BaseResourceGeneration", record.BaseResourceGeneration);
    reader.Field("ResourceGenerationMultipler", record.ResourceGenerationMultipler);
    reader.Field("BaseResourceStorage", record.BaseResourceStorage);
    reader.Field("AllowMultipleGeneratePerTick", record.AllowMultipleGeneratePerTick);
    reader.Field("StoreGeneratedAmount", record.StoreGeneratedAmount);
    reader.Field("StoredResources", record.StoredResources);
    reader.Field("TicksRequiredToGenerate", record.TicksRequiredToGenerate);
    reader.Field("CurrentGenerateTicks", record.CurrentGenerateTicks);
    reader.Field("TicksPerClick", record.TicksPerClick);
    reader.Field("Active", record.Active);
    reader.Field("ReceiveTicks", record.ReceiveTicks);
    // The store needs an entry for every produced resource even when nothing is stored yet.
    if (!reader.Has("StoredResources")) {
        // This has to come after BaseResourceGeneration has been read, since its size decides the
        // number of zeros: three produced resources give three empty stores. A list that is
        // present is left as it is, and CheckGenerator tests its length.
        record.StoredResources.assign(record.BaseResourceGeneration.size(), 0.0);
    }
}

void ReadFields(CatalogueReader& reader, UpgradesData& record) {
    reader.Field("ID", record.ID);
    reader.Field("UpgradeImage", record.UpgradeImage);
    reader.Field("UgradeTitle", record.UgradeTitle);
    reader.Field("UgradeDescription", record.UgradeDescription);
    reader.Field("CostPerLevel", record.CostPerLevel);
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
    reader.Field("MaxLevel", record.MaxLevel);
    reader.Field("Level", record.Level);
    reader.Field("ModifierPerLevel", record.ModifierPerLevel);
    reader.Field("UpgradeType", record.UpgradeType);
}

void CheckPlayer(CatalogueBuild& build) {
    const PlayerData& record = build.Data().PlayerData;
    auto check = build.Single("PlayerData");
    // Every table is indexed by the level, the thresholds also by the level - 1.
    check.NotEmpty("LevelUpTresholds", record.LevelUpTresholds);
    // The guard keeps the first entry and size - 1 meaningful; an empty table has already been
    // reported by NotEmpty. With ten thresholds the level may be 0 to 9.
    if (!record.LevelUpTresholds.empty()) {
        check.Above("LevelUpTresholds[0]", record.LevelUpTresholds[0], 0.0);
        check.Within("Level", record.Level, 0, static_cast<int>(record.LevelUpTresholds.size()) - 1);
    }
    check.Increasing("LevelUpTresholds", record.LevelUpTresholds);
    // The texts and images may be longer than the thresholds but not shorter, because a level
    // valid for the thresholds must also find its entry here.
    check.MinSize("LevelUpTexts", record.LevelUpTexts, record.LevelUpTresholds.size());
    check.MinSize("LevelUpImage", record.LevelUpImage, record.LevelUpTresholds.size());
    check.MinSize("NextGoalText", record.NextGoalText, record.LevelUpTresholds.size());
    // A goal refers to a NextGoalText entry by its exact text, so changing the wording in one list
    // without the other is reported here, with the position of the goal.
    for (std::size_t i = 0; i < record.CharacterGoals.size(); ++i) {
        const std::string& goal = record.CharacterGoals[i];
        check.Require(std::find(record.NextGoalText.begin(), record.NextGoalText.end(), goal) !=
                          record.NextGoalText.end(),
                      "CharacterGoals[" + std::to_string(i) + "]",
                      "\"" + goal + "\" is not one of NextGoalText");
    }
}

void CheckGenerator(CatalogueCheck& check, const GeneratorData& g) {
    check.NotEmpty("LevelsForTier", g.LevelsForTier);
    // With the same step for each tier only the first entry is tested, and it must be at least 1.
    // Otherwise the whole list counts: entries of 0 or more in rising order, such as 0, 10, 25.
    if (g.SameLevelsForEachTier && !g.LevelsForTier.empty()) {
        check.AtLeast("LevelsForTier[0]", g.LevelsForTier[0], 1);
    } else if (!g.SameLevelsForEachTier) {
        check.AllAtLeast("LevelsForTier", g.LevelsForTier, 0);
        check.Increasing("LevelsForTier", g.LevelsForTier);
    }
    check.AtLeast("TicksForTierUpgrade", g.TicksForTierUpgrade, 1);
    // The cost list may stop after the bolt entry, but it may not go past the last resource kind.
    // Entries of 0 are allowed and mean that the resource is not charged.
    check.MinSize("BaseUpgradeCosts", g.BaseUpgradeCosts, MinimumCostEntries);
    check.MaxSize("BaseUpgradeCosts", g.BaseUpgradeCosts, ResourceKinds);
    check.AllAtLeast("BaseUpgradeCosts", g.BaseUpgradeCosts, 0.0);
    check.Above("CostMultipler", g.CostMultipler, 0.0f);
    check.NotEmpty("ObjectModels", g.ObjectModels);
    // Every generator is asked for its gold rate and gold capacity.
    check.NotEmpty("BaseResourceGeneration", g.BaseResourceGeneration);
    check.MaxSize("BaseResourceGeneration", g.BaseResourceGeneration, ResourceKinds);
    // Base output and growth are paired by resource index, so each produced resource needs exactly
    // one multiplier.
    check.ExactSize("ResourceGenerationMultipler", g.ResourceGenerationMultipler,
                    g.BaseResourceGeneration.size());
    // A capacity is needed for each produced resource, and one even when the generation list is
    // empty, so that the gold capacity can still be read. StorageFull indexes this list and
    // StoredResources with the same resource id, which is why both have a minimum size.
    check.MinSize("BaseResourceStorage", g.BaseResourceStorage,
                  std::max<std::size_t>(1, g.BaseResourceGeneration.size()));
    check.MaxSize("BaseResourceStorage", g.BaseResourceStorage, ResourceKinds);
    check.MinSize("StoredResources", g.StoredResources, g.BaseResourceGeneration.size());
    check.MaxSize("StoredResources", g.StoredResources, ResourceKinds);
    // A generation takes at least one tick, while a tap, checked next, may be worth none.
    check.AtLeast("TicksRequiredToGenerate", g.TicksRequiredToGenerate, 1);
    check.AtLeast("TicksPerClick", g.TicksPerClick, 0);
    check.AtLeast("UnlockedOnLevel", g.UnlockedOnLevel, 0);
}

void CheckGenerators(CatalogueBuild& build) {
    const auto& generators = build.Data().GeneratorsData;
    build.File("GeneratorsData").MinSize("GeneratorsData", generators, MinimumGenerators);
    // The manager finds generators by ID and stops at the first match, so a second record with the
    // same ID could not be reached. Unlike the upgrades' IDs, these need not count up from zero.
    build.UniqueIds("GeneratorsData", generators);
    for (std::size_t i = 0; i < generators.size(); ++i) {
        auto check = build.Record("GeneratorsData", i);
        CheckGenerator(check, generators[i]);
    }
}

void CheckUpgrades(CatalogueBuild& build) {
    const auto& upgrades = build.Data().UpgradesData;
    // Upgrade IDs have to run from zero, a stricter rule than the uniqueness asked of generators.
    build.IdsFromZero("UpgradesData", upgrades);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        auto check = build.Record("UpgradesData", i);
        check.AtLeast("MaxLevel", upgrades[i].MaxLevel, 0);
        check.MinSize("CostPerLevel", upgrades[i].CostPerLevel, MinimumCostEntries);
        check.MaxSize("CostPerLevel", upgrades[i].CostPerLevel, ResourceKinds);
        check.AllAtLeast("CostPerLevel", upgrades[i].CostPerLevel, 0.0);
    }
    // The rules ask for the total of these four types.
    for (const auto type : {UpgradeType::GenerateAmount, UpgradeType::QuestSpeed,
                            UpgradeType::CollectiblesAmount, UpgradeType::OfflineTime}) {
        const bool found = std::any_of(upgrades.begin(), upgrades.end(),
                                       [type](const UpgradesData& u) { return u.UpgradeType == type; });
        build.File("UpgradesData")
            .Require(found, "UpgradesData",
                     std::string("needs at least one upgrade of type ") +
                         std::string(EnumNames<UpgradeType>::Names[static_cast<std::size_t>(type)]));
    }
}

} // namespace

const CatalogueTable& GeneratorsCatalogue() {
    // The table is built on the first call and the same object is returned from then on, so
    // callers may keep the reference.
    static const CatalogueTable table{
        .Sections = {SingleSection("PlayerData", &DataProvider::PlayerData, ReadFields, CheckPlayer),
                     ArraySection("GeneratorsData", &DataProvider::GeneratorsData, ReadFields,
                                  CheckGenerators),
                     ArraySection("UpgradesData", &DataProvider::UpgradesData, ReadFields, CheckUpgrades)},
        .ContentChecks = {CheckGrowthStaysCountable},
    };
    return table;
}
