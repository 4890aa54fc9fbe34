/*
 * Builds the table that tells the catalogue how to read, check and connect the meta game's
 * sections. Reading functions copy named fields into the records, and the section checks then
 * report values that are wrong within one section. The functions in Links handle whatever needs
 * more than one section, such as a reward that names a generator, so they first test that those
 * sections are present. Stories and triggers take two steps: their reading functions keep the raw
 * IDs in a shared StoryLinks scratch object, and LinkSpeakers and LinkTriggers later turn those
 * IDs into pointers.
 */
#include "meta/MetaCatalogue.h"

#include "core/CatalogueBuild.h"
#include "core/DataProvider.h"
#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "meta/AchivementType.h"
#include "meta/DailyRewardType.h"
#include "meta/TimeSkipLevel.h"

#include <algorithm>

// The specialisations stand ahead of the ReadFields functions because a template must be
// specialised before a use that would instantiate it. The array length is written out, so a new
// name needs a new count; a count larger than the list would compile and leave empty names at the
// end.
template <> struct EnumNames<AchivementType> {
    static constexpr std::array<std::string_view, 6> Names{"Resource",  "Generator", "Collectible",
                                                           "Character", "Quest",     "Chest"};
};
template <> struct EnumNames<DailyRewardType> {
    static constexpr std::array<std::string_view, 4> Names{"Resource", "Chest", "Character", "Generator"};
};

namespace {

// Used twice: as the least number of entries in DailyRewardsData and as the upper limit of the
// saved DailyRewardIndex. Changing it moves both.
constexpr std::size_t DailyRewardDays = 20;
// The pick-up arrays by resource cover gold and gems.
constexpr std::size_t CollectibleKinds = static_cast<std::size_t>(Resources::Gems) + 1;

// Stories are referred to by StoryID and speakers by ID in the content; the pointers are set once
// every array is loaded.
struct TriggerLinks {
    // Empty when the content names no story, which keeps 0 usable as an ordinary StoryID.
    // LinkTriggers decides whether an empty value is an error.
    std::optional<int> RequiredStory;
    std::optional<int> TriggeredStory;
};
// Holds the raw IDs between reading and linking. Both outer vectors run parallel to their record
// arrays, so the records must not be reordered or removed before the links are made.
struct StoryLinks {
    // Entry i belongs to TriggersData[i].
    std::vector<TriggerLinks> Triggers;
    // Speakers[i][k] is the ID of the k-th speaker entry of StoriesData[i]. CheckStories uses the
    // counts and LinkSpeakers the IDs.
    std::vector<std::vector<int>> Speakers;
};

// One overload of ReadFields exists per record type. The section table passes the same name each
// time, and the record type of the section selects the overload.
void ReadFields(CatalogueReader& reader, DailyRewardData& record) {
    reader.Field("RewardType", record.RewardType);
    reader.Field("Image", record.Image);
    reader.Field("InactiveImage", record.InactiveImage);
    reader.Field("Index", record.Index);
    reader.Field("Amount", record.Amount);
}

void ReadFields(CatalogueReader& reader, AchivementData& record) {
    reader.Field("ID", record.ID);
    reader.Field("HasInfiniteGoal", record.HasInfiniteGoal);
    reader.Field("Title", record.Title);
    reader.Field("Description", record.Description);
    reader.Field("Image", record.Image);
    reader.Field("Level", record.Level);
    reader.Field("Goal", record.Goal);
    reader.Field("InfiniteGoal", record.InfiniteGoal);
    reader.Field("CurrentPoints", record.CurrentPoints);
    reader.Field("Reward", record.Reward);
    reader.Field("CollectedIndex", record.CollectedIndex);
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
    reader.Field("Type", record.Type);
    reader.Field("TypeIndex", record.TypeIndex);
}

void ReadFields(CatalogueReader& reader, PremiumCurrencyData& record) {
    reader.Field("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds);
    reader.Field("UpgradeTimeReduction", record.UpgradeTimeReduction);
    reader.Field("UpgradeGemsCost", record.UpgradeGemsCost);
    reader.Field("PointBuyGemsCost", record.PointBuyGemsCost);
}

void ReadFields(CatalogueReader& reader, CollectiblesData& record) {
    reader.Field("TicksTresholds", record.TicksTresholds);
    reader.Field("SpawnersAmounts", record.SpawnersAmounts);
    reader.Field("ResourceLevelMultipler", record.ResourceLevelMultipler);
    reader.Field("ResourcesToGet", record.ResourcesToGet);
    reader.Field("IsPremiumResource", record.IsPremiumResource);
    reader.Field("ResourceSpawnersCount", record.ResourceSpawnersCount);
    reader.Field("TicksToSpawn", record.TicksToSpawn);
    reader.Field("CurrentTicks", record.CurrentTicks);
}

void ReadFields(CatalogueReader& reader, BoostsData& record) {
    reader.Field("TicksForTimeSkip", record.TicksForTimeSkip);
    reader.Field("CostForTimeSkip", record.CostForTimeSkip);
}

void ReadFields(CatalogueReader& reader, NewTownData& record) {
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
    reader.Field("BonusAtUnlock", record.BonusAtUnlock);
    reader.Field("BonusPerLevel", record.BonusPerLevel);
}

void ReadFields(CatalogueReader& reader, StoryCharacterData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("Images", record.Images);
}

// The two story references go to links instead of the record, because the record holds pointers
// while the content holds StoryIDs. This second destination is why the function is not a
// ReadFields overload.
void ReadTriggerFields(CatalogueReader& reader, StoryTriggerData& record, TriggerLinks& links) {
    reader.Field("RequiresLevel", record.RequiresLevel);
    reader.Field("RequiredLevel", record.RequiredLevel);
    reader.Field("RequiresGeneratorLevel", record.RequiresGeneratorLevel);
    reader.Field("GeneratorID", record.GeneratorID);
    reader.Field("GeneratorLevel", record.GeneratorLevel);
    reader.Field("RequiresPreviousStory", record.RequiresPreviousStory);
    reader.Field("RequiredStory", links.RequiredStory);
    reader.Field("CheckChoice", record.CheckChoice);
    reader.Field("RigthChoice", record.RigthChoice);
    reader.Field("TriggeredStory", links.TriggeredStory);
}

// Characters is read as a list of IDs into speakerIds; record.Characters holds pointers and stays
// untouched until LinkSpeakers runs.
void ReadStoryFields(CatalogueReader& reader, StoryData& record, std::vector<int>& speakerIds) {
    reader.Field("StoryID", record.StoryID);
    reader.Field("Title", record.Title);
    reader.Field("DialogPanelImageID", record.DialogPanelImageID);
    reader.Field("Dialogs", record.Dialogs);
    reader.Field("Characters", speakerIds);
    reader.Field("CharactersPoses", record.CharactersPoses);
    reader.Field("HasChoice", record.HasChoice);
    reader.Field("Finished", record.Finished);
    reader.Field("RightChoicePicked", record.RightChoicePicked);
    reader.Field("HasChestReward", record.HasChestReward);
    reader.Field("HasCoinsReward", record.HasCoinsReward);
    reader.Field("CoinsAmount", record.CoinsAmount);
    reader.Field("HasGemsReward", record.HasGemsReward);
    reader.Field("GemsAmount", record.GemsAmount);
    reader.Field("StartsTickBoost", record.StartsTickBoost);
}

void ReadTriggers(CatalogueBuild& build) {
    auto& links = build.Scratch<StoryLinks>().Triggers;
    // Sized before reading, because the callback below writes to links[i] without growing the
    // vector. Assigning also clears whatever an earlier read left in the scratch object.
    links.assign(build.JsonArraySize("TriggersData"), {});
    build.ReadArray(
        "TriggersData", build.Stories().TriggersData,
        [&links](CatalogueReader& reader, StoryTriggerData& trigger, std::size_t i) {
            ReadTriggerFields(reader, trigger, links[i]);
        },
        nullptr);
}

void ReadStories(CatalogueBuild& build) {
    auto& speakers = build.Scratch<StoryLinks>().Speakers;
    // One ID list per story has to exist before the callback indexes it, as in ReadTriggers.
    speakers.assign(build.JsonArraySize("StoriesData"), {});
    build.ReadArray(
        "StoriesData", build.Stories().StoriesData,
        [&speakers](CatalogueReader& reader, StoryData& story, std::size_t i) {
            ReadStoryFields(reader, story, speakers[i]);
        },
        "StoryID");
}

// The meaning of Index depends on RewardType. Only the resource range can be tested from this
// section alone; generator and character IDs need other arrays and are tested in
// LinkGeneratorReferences.
void CheckDailyRewards(CatalogueBuild& build) {
    const auto& days = build.Data().DailyRewardsData;
    build.File("DailyRewardsData").MinSize("DailyRewardsData", days, DailyRewardDays);
    for (std::size_t i = 0; i < days.size(); ++i) {
        auto check = build.Record("DailyRewardsData", i);
        check.AtLeast("Amount", days[i].Amount, 0);
        if (days[i].RewardType == DailyRewardType::Resource) {
            check.Within("Index", days[i].Index, 0, ResourceKindCount - 1);
        }
    }
}

// Tests one achievement. The length rules differ between an endless ladder and a finite list of
// goals, while the rules for the first goal and the reward amounts hold for both.
void CheckAchivement(CatalogueCheck& check, const AchivementData& a) {
    check.NotEmpty("Goal", a.Goal);
    // An empty Goal has no element 0 to index, so the bound applies only when there is one.
    // Together with the ordering test below, a positive first goal keeps all goals of a finite
    // list positive.
    if (!a.Goal.empty()) {
        check.Above("Goal[0]", a.Goal[0], 0.0);
    }
    // An endless ladder uses only the first goal and reward.
    if (a.HasInfiniteGoal) {
        check.NotEmpty("Reward", a.Reward);
        // Each step of an endless ladder is this much further on; at 0 or less every step is
        // reached at once and it pays without end.
        check.Above("InfiniteGoal", a.InfiniteGoal, 0.0);
    } else {
        check.Increasing("Goal", a.Goal);
        // Goals and rewards pair up by position: 3 goals need at least 3 rewards. The minimum of 1
        // still asks for a reward when Goal is empty.
        check.MinSize("Reward", a.Reward, std::max<std::size_t>(1, a.Goal.size()));
    }
    check.AllAtLeast("Reward", a.Reward, 0.0);
    // A generator's TypeIndex is an ID in another section, so it is left to
    // LinkGeneratorReferences.
    if (a.Type == AchivementType::Resource) {
        check.Within("TypeIndex", a.TypeIndex, 0, ResourceKindCount - 1);
    }
}

void CheckAchivements(CatalogueBuild& build) {
    const auto& achivements = build.Data().AchivementsData;
    build.IdsFromZero("AchivementsData", achivements);
    for (std::size_t i = 0; i < achivements.size(); ++i) {
        auto check = build.Record("AchivementsData", i);
        CheckAchivement(check, achivements[i]);
    }
}

void CheckPremiumCurrency(CatalogueBuild& build) {
    const PremiumCurrencyData& record = build.Data().PremiumCurrencyData;
    auto check = build.Single("PremiumCurrencyData");
    // PremiumCurrencyManager takes the first threshold above the time left, so the order matters.
    // With 60 before 30, a time of 20 would stop at 60 and the bracket of 30 could not be reached.
    check.Increasing("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds, false);
    check.AtLeast("UpgradeGemsCost", record.UpgradeGemsCost, 0.0);
    // Even a generator at tier 0 needs one price. LinkGeneratorReferences raises this minimum to
    // the highest tier count once the generators can be consulted.
    check.NotEmpty("PointBuyGemsCost", record.PointBuyGemsCost);
    check.AllAtLeast("PointBuyGemsCost", record.PointBuyGemsCost, 0.0);
}

void CheckCollectibles(CatalogueBuild& build) {
    const CollectiblesData& record = build.Data().CollectiblesData;
    auto check = build.Single("CollectiblesData");
    // The two step tables are parallel.
    check.ExactSize("SpawnersAmounts", record.SpawnersAmounts, record.TicksTresholds.size());
    check.Increasing("SpawnersAmounts", record.SpawnersAmounts, false);
    check.AllAtLeast("TicksTresholds", record.TicksTresholds, 1);
    // These arrays are indexed by the resource's enum value, so they must reach as far as Gems; a
    // longer array is accepted.
    check.MinSize("ResourcesToGet", record.ResourcesToGet, CollectibleKinds);
    check.AllAtLeast("ResourcesToGet", record.ResourcesToGet, 0.0f);
    check.MinSize("IsPremiumResource", record.IsPremiumResource, CollectibleKinds);
    check.MinSize("ResourceSpawnersCount", record.ResourceSpawnersCount, CollectibleKinds);
    // CurrentTicks may have more entries than there are kinds, and the requirement on TicksToSpawn
    // then grows with it. If CollectibleKinds were 2 and CurrentTicks had 3 entries, TicksToSpawn
    // would need 3.
    check.MinSize("CurrentTicks", record.CurrentTicks, CollectibleKinds);
    // Every counter of CurrentTicks is compared with its interval.
    check.MinSize("TicksToSpawn", record.TicksToSpawn,
                  std::max(CollectibleKinds, record.CurrentTicks.size()));
    check.AllAtLeast("TicksToSpawn", record.TicksToSpawn, 1);
}

void CheckBoosts(CatalogueBuild& build) {
    const BoostsData& record = build.Data().BoostsData;
    auto check = build.Single("BoostsData");
    // Both tables need an entry for each time skip level, and further entries are accepted. The
    // cast gives the count the unsigned type that container sizes have.
    const auto levels = static_cast<std::size_t>(TimeSkipLevelCount);
    check.MinSize("TicksForTimeSkip", record.TicksForTimeSkip, levels);
    check.AllAtLeast("TicksForTimeSkip", record.TicksForTimeSkip, 0);
    check.MinSize("CostForTimeSkip", record.CostForTimeSkip, levels);
    check.AllAtLeast("CostForTimeSkip", record.CostForTimeSkip, 0);
}

void CheckNewTown(CatalogueBuild& build) {
    const NewTownData& record = build.Data().NewTownData;
    auto check = build.Single("NewTownData");
    // A new town starts at level 0: offered there, it could be founded again and again at once.
    check.AtLeast("UnlockedOnLevel", record.UnlockedOnLevel, 1);
    // Each town founded must add to the bonus, or founding would only take the town away.
    check.Above("BonusAtUnlock", record.BonusAtUnlock, 0.0);
    // Zero is allowed: BonusForLevel then gives the flat BonusAtUnlock at every level from
    // UnlockedOnLevel upwards. A negative value would make the bonus shrink as the player climbs.
    check.AtLeast("BonusPerLevel", record.BonusPerLevel, 0.0);
}

// LinkSpeakers finds a speaker by ID alone, so two speakers with the same ID could not be told
// apart.
void CheckSpeakers(CatalogueBuild& build) {
    build.UniqueIds("CharactersData", build.Stories().CharactersData);
}

void CheckStories(CatalogueBuild& build) {
    const auto& stories = build.Stories().StoriesData;
    // The ID lists stand in for s.Characters here, because the pointers are filled in only later
    // by LinkSpeakers.
    const auto& speakers = build.Scratch<StoryLinks>().Speakers;
    // The key is named StoryID, so both the way to get it and the field name are given. Triggers
    // refer to stories by this key, and a duplicate would make the reference ambiguous.
    build.UniqueIds(
        "StoriesData", stories, [](const StoryData& s) { return s.StoryID; }, "StoryID");
    for (std::size_t i = 0; i < stories.size(); ++i) {
        const StoryData& s = stories[i];
        auto check = build.Record("StoriesData", i);
        const std::size_t lines = s.Dialogs.size();
        check.NotEmpty("Dialogs", s.Dialogs);
        // One entry serves every line; otherwise there is one per line.
        const auto perLine = [&](const char* field, std::size_t count) {
            check.Require(count == 1 || (count >= lines && count > 0), field,
                          "must have 1 entry or one per line (" + std::to_string(lines) + "), has " +
                              std::to_string(count));
        };
        perLine("Characters", speakers[i].size());
        perLine("CharactersPoses", s.CharactersPoses.size());
        // Only the lower bound can be tested here. Whether a pose exceeds the speaker's pictures
        // is tested by CheckPoses, once the speakers are known.
        check.AllAtLeast("CharactersPoses", s.CharactersPoses, 0);
        check.AtLeast("DialogPanelImageID", s.DialogPanelImageID, 0);
        check.AtLeast("CoinsAmount", s.CoinsAmount, 0.0);
        check.AtLeast("GemsAmount", s.GemsAmount, 0.0);
    }
}

// A new town is offered at a player level the player can reach.
void CheckNewTownLevel(CatalogueBuild& build) {
    if (!build.Present("NewTownData") || !build.Present("PlayerData")) {
        return;
    }
    const int lastLevel = build.Data().PlayerData.LastLevel();
    build.Single("NewTownData")
        .Require(build.Data().NewTownData.UnlockedOnLevel <= lastLevel, "UnlockedOnLevel",
                 "must be at most the last player level " + std::to_string(lastLevel) + ", is " +
                     std::to_string(build.Data().NewTownData.UnlockedOnLevel));
}

// The position of the next daily reward lives in GameData.
void CheckDailyRewardIndex(CatalogueBuild& build) {
    if (build.Present("GameData")) {
        build.Single("GameData")
            .Within("DailyRewardIndex", build.Data().GameData.DailyRewardIndex, 0,
                    static_cast<int>(DailyRewardDays));
    }
}

// Tests IDs that point from meta sections into other arrays, and the number of gem prices against
// the generators' tiers. It changes no record; it only reports.
void LinkGeneratorReferences(CatalogueBuild& build) {
    const DataProvider& data = build.Data();
    const auto& generators = data.GeneratorsData;
    if (!build.Present("GeneratorsData")) {
        return;
    }
    if (build.Present("DailyRewardsData")) {
        const auto& days = data.DailyRewardsData;
        for (std::size_t i = 0; i < days.size(); ++i) {
            auto check = build.Record("DailyRewardsData", i);
            // Index is an ID here, so it is looked up rather than compared with the array size.
            if (days[i].RewardType == DailyRewardType::Generator) {
                CatalogueBuild::RequireId(check, "Index", days[i].Index, "GeneratorsData",
                                          CatalogueBuild::HasId(generators, days[i].Index));
            } else if (days[i].RewardType == DailyRewardType::Character &&
                       build.Present("CharacterTypesData")) {
                CatalogueBuild::RequireId(check, "Index", days[i].Index, "CharacterTypesData",
                                          CatalogueBuild::HasId(data.CharacterTypesData, days[i].Index));
            }
        }
    }
    if (build.Present("AchivementsData")) {
        const auto& achivements = data.AchivementsData;
        for (std::size_t i = 0; i < achivements.size(); ++i) {
            if (achivements[i].Type == AchivementType::Generator) {
                auto check = build.Record("AchivementsData", i);
                CatalogueBuild::RequireId(check, "TypeIndex", achivements[i].TypeIndex, "GeneratorsData",
                                          CatalogueBuild::HasId(generators, achivements[i].TypeIndex));
            }
        }
    }
    if (build.Present("TriggersData")) {
        const auto& triggers = build.Stories().TriggersData;
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            // GeneratorID counts only for a trigger with this flag; for the others its value is
            // ignored.
            if (triggers[i].RequiresGeneratorLevel) {
                auto check = build.Record("TriggersData", i);
                CatalogueBuild::RequireId(check, "GeneratorID", triggers[i].GeneratorID, "GeneratorsData",
                                          CatalogueBuild::HasId(generators, triggers[i].GeneratorID));
            }
        }
    }
    if (build.Present("PremiumCurrencyData")) {
        // A level bought with gems is priced by the tier; under the threshold rule a generator's
        // tiers run from 0 to the number of thresholds.
        std::size_t tiers = 1;
        // Takes the highest tier count over the generators that use thresholds. One with 3 entries
        // in LevelsForTier can be in tiers 0 to 3 and needs 4 prices, since GetGemsUpgradeCost
        // indexes the list by tier without a bounds test. The start value of 1 covers tier 0.
        for (const auto& g : generators) {
            if (!g.SameLevelsForEachTier) {
                tiers = std::max(tiers, g.LevelsForTier.size() + 1);
            }
        }
        build.Single("PremiumCurrencyData")
            .MinSize("PointBuyGemsCost", data.PremiumCurrencyData.PointBuyGemsCost, tiers);
    }
}

// Each line's speaker needs a picture for the line's pose.
void CheckPoses(CatalogueCheck& check, const StoryData& story) {
    const std::size_t lines = story.Dialogs.size();
    // CheckStories has already reported an empty list, and there is nothing to match up.
    if (story.Characters.empty() || story.CharactersPoses.empty()) {
        return;
    }
    for (std::size_t line = 0; line < lines; ++line) {
        // A single speaker serves each line. In a longer list the line number is the index, and a
        // line past the end gets no speaker, so it is skipped instead of read out of bounds.
        const auto* speaker = story.Characters.size() == 1     ? story.Characters[0]
                              : line < story.Characters.size() ? story.Characters[line]
                                                               : nullptr;
        // A lone entry means pose 0 whatever its value, matching StoryManager::GetCharacterPose.
        const int pose = story.CharactersPoses.size() == 1     ? 0
                         : line < story.CharactersPoses.size() ? story.CharactersPoses[line]
                                                               : 0;
        // The sign is tested before the cast, since a negative pose would turn into a huge
        // unsigned number. A null speaker is an unknown ID that LinkSpeakers has reported.
        if (speaker != nullptr && pose >= 0 && static_cast<std::size_t>(pose) >= speaker->Images.size()) {
            check.Fail("CharactersPoses", "line " + std::to_string(line) + " uses pose " +
                                              std::to_string(pose) + " but speaker " +
                                              std::to_string(speaker->ID) + " has " +
                                              std::to_string(speaker->Images.size()) + " pictures");
            // Stops at the first bad line, so a story yields at most one pose message.
            return;
        }
    }
}

// Turns each story's speaker IDs into pointers into CharactersData. The pointers stay valid only
// while that array keeps its elements in place, so nothing may be added to or removed from it
// afterwards.
void LinkSpeakers(CatalogueBuild& build) {
    if (!build.Present("StoriesData") || !build.Present("CharactersData")) {
        return;
    }
    auto& speakers = build.Stories().CharactersData;
    auto& stories = build.Stories().StoriesData;
    const auto& speakerIds = build.Scratch<StoryLinks>().Speakers;
    for (std::size_t i = 0; i < stories.size(); ++i) {
        StoryData& story = stories[i];
        auto check = build.Record("StoriesData", i);
        // Starting from an empty list keeps entry k of Characters matched to entry k of the IDs,
        // even if the story was linked before.
        story.Characters.clear();
        for (std::size_t k = 0; k < speakerIds[i].size(); ++k) {
            const int id = speakerIds[i][k];
            const auto found =
                CatalogueBuild::FindId(speakers, id, [](const StoryCharacterData& c) { return c.ID; });
            CatalogueBuild::RequireId(check, "Characters" + CatalogueBuild::Index(k), id, "CharactersData",
                                      found.has_value());
            // An unknown ID still takes a place as a null pointer. Leaving it out would shift
            // later speakers onto the wrong lines.
            story.Characters.push_back(found ? &speakers[*found] : nullptr);
        }
        CheckPoses(check, story);
    }
}

// Turns the StoryIDs of each trigger into pointers into StoriesData, which must likewise keep its
// elements in place afterwards.
void LinkTriggers(CatalogueBuild& build) {
    if (!build.Present("TriggersData") || !build.Present("StoriesData")) {
        return;
    }
    auto& stories = build.Stories().StoriesData;
    auto& triggers = build.Stories().TriggersData;
    const auto& links = build.Scratch<StoryLinks>().Triggers;
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        auto check = build.Record("TriggersData", i);
        // Three outcomes: no ID gives null and is an error only if required; an ID without a story
        // is always an error and gives null; a known ID gives the address of the story.
        const auto link = [&](const char* field, const std::optional<int>& id, bool required) -> StoryData* {
            if (!id) {
                check.Require(!required, field, "must name a story");
                return nullptr;
            }
            const auto found =
                CatalogueBuild::FindId(stories, *id, [](const StoryData& s) { return s.StoryID; });
            check.Require(found.has_value(), field,
                          "no story of StoriesData has the StoryID " + std::to_string(*id));
            return found ? &stories[*found] : nullptr;
        };
        // The required story may be missing unless RequiresPreviousStory is set, but a triggered
        // story is always needed. StoryManager::CheckTriggers follows these pointers without a
        // null test and depends on both rules.
        triggers[i].RequiredStory =
            link("RequiredStory", links[i].RequiredStory, triggers[i].RequiresPreviousStory);
        triggers[i].TriggeredStory = link("TriggeredStory", links[i].TriggeredStory, true);
    }
}

} // namespace

const CatalogueTable& MetaCatalogue() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid. The {} entries mark a step that a section does not have: triggers are checked while
    // linking, and the waiting story is only reset.
    static const CatalogueTable table{
        .Sections =
            {
                ArraySection("DailyRewardsData", &DataProvider::DailyRewardsData, ReadFields,
                             CheckDailyRewards),
                ArraySection("AchivementsData", &DataProvider::AchivementsData, ReadFields, CheckAchivements),
                SingleSection("PremiumCurrencyData", &DataProvider::PremiumCurrencyData, ReadFields,
                              CheckPremiumCurrency),
                SingleSection("CollectiblesData", &DataProvider::CollectiblesData, ReadFields,
                              CheckCollectibles),
                SingleSection("BoostsData", &DataProvider::BoostsData, ReadFields, CheckBoosts),
                SingleSection("NewTownData", &DataProvider::NewTownData, ReadFields, CheckNewTown),
                ArraySection("CharactersData", &StoriesDataProvider::CharactersData, ReadFields,
                             CheckSpeakers),
                {"TriggersData", ResetField(&StoriesDataProvider::TriggersData), ReadTriggers, {}},
                {"StoriesData", ResetField(&StoriesDataProvider::StoriesData), ReadStories, CheckStories},
                // The story a trigger picked is the running game's.
                {"StoryWaitingToBeRun", ResetField(&StoriesDataProvider::StoryWaitingToBeRun), {}, {}},
            },
        .Links = {CheckDailyRewardIndex, CheckNewTownLevel, LinkGeneratorReferences, LinkSpeakers,
                  LinkTriggers},
    };
    return table;
}
