/*
 * Describes how the heroes' part of the catalogue is read and which rules its values must meet.
 * The table at the end pairs each section with a ReadFields overload that maps keys to record
 * members and a check that looks at that section alone. Rules that span sections, such as ids
 * pointing into another list or quest times set against upgrades, are kept apart as links. The
 * managers index lists and follow ids on the strength of these rules, so loosening one here means
 * going through the code that relies on it.
 */
#include "heroes/HeroesCatalogue.h"

#include "core/CatalogueBuild.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "generators/UpgradeType.h"
#include "heroes/QuestsManager.h"

#include <cmath>

namespace {

// Rounds down rather than towards zero: 90.7 gives "90 s" and -0.5 gives "-1 s", so a negative
// length never reads as zero.
std::string Seconds(double seconds) {
    return std::to_string(static_cast<long long>(std::floor(seconds))) + " s";
}

constexpr int MaximumUnlockPoints = 10;

void ReadFields(CatalogueReader& reader, CharacterTypeData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("CharacterImage", record.CharacterImage);
    reader.Field("CharacterShadow", record.CharacterShadow);
    reader.Field("NeedsUnlocking", record.NeedsUnlocking);
    reader.Field("Unlocked", record.Unlocked);
    reader.Field("UnlockPoints", record.UnlockPoints);
    reader.Field("CannotBeRolled", record.CannotBeRolled);
    // The key is spelled like the member, and CheckCharacters uses the same spelling in its
    // report, so a rename has to cover all three.
    reader.Field("UnlockPointsTreshold", record.UnlockPointsTreshold);
}

void ReadFields(CatalogueReader& reader, QuestData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("TimeToComplete", record.TimeToComplete);
    reader.Field("Difficulty", record.Difficulty);
}

void ReadFields(CatalogueReader& reader, QuestUnitData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("Unlocked", record.Unlocked);
    // CurrentQuest is a pointer, which a catalogue cannot hold. The id in LoadedQuestId stands for
    // it, and QuestsManager turns that id into the pointer at start-up.
    reader.LiveOnly("CurrentQuest");
    reader.Field("LoadedQuestId", record.LoadedQuestId);
    reader.Field("CurrentQuestTicks", record.CurrentQuestTicks);
}

void ReadFields(CatalogueReader& reader, MainHeroData& record) {
    reader.Field("AdventureRunning", record.AdventureRunning);
    reader.Field("CurrentAdventure", record.CurrentAdventure);
    reader.Field("CostToSkipAdventure", record.CostToSkipAdventure);
    reader.Field("VideoTimeSkipUsed", record.VideoTimeSkipUsed);
}

void ReadFields(CatalogueReader& reader, AdventureData& record) {
    reader.Field("ID", record.ID);
    reader.Field("AdventureCompletionTime", record.AdventureCompletionTime);
    reader.Field("CurrentAdventureTime", record.CurrentAdventureTime);
    reader.Field("AdventureLevel", record.AdventureLevel);
    reader.Field("AdventureDifficulty", record.AdventureDifficulty);
    // The team is likewise a live link; TeamOnAdventureID carries it as an id, with -1 for no
    // team.
    reader.LiveOnly("TeamOnAdventure");
    reader.Field("TeamOnAdventureID", record.TeamOnAdventureID);
}

void ReadFields(CatalogueReader& reader, HeroData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("HeroImage", record.HeroImage);
    reader.Field("Unlocked", record.Unlocked);
    reader.Field("StartingLevel", record.StartingLevel);
    reader.Field("CurrentLevel", record.CurrentLevel);
    reader.Field("MaxLevel", record.MaxLevel);
    reader.Field("PossiblePositions", record.PossiblePositions);
}

void ReadFields(CatalogueReader& reader, HeroTeamData& record) {
    reader.Field("ID", record.ID);
    reader.Field("AssignedHeroes", record.AssignedHeroes);
    reader.Field("PositionsTypes", record.PositionsTypes);
    reader.Field("Formation", record.Formation);
    // CurrentAdventure points into the adventure list, so only CurrentAdventureID is read as a
    // value, with -1 for a team that is not on an adventure.
    reader.LiveOnly("CurrentAdventure");
    reader.Field("CurrentAdventureID", record.CurrentAdventureID);
}

void CheckCharacters(CatalogueBuild& build) {
    const auto& characters = build.Data().CharacterTypesData;
    // Unlike quests and heroes, which only need distinct ids, characters must be numbered from
    // zero.
    build.IdsFromZero("CharacterTypesData", characters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        auto check = build.Record("CharacterTypesData", i);
        check.Within("UnlockPoints", characters[i].UnlockPoints, 0, MaximumUnlockPoints);
        check.AtLeast("UnlockPointsTreshold", characters[i].UnlockPointsTreshold, 1);
    }
}

void CheckQuests(CatalogueBuild& build) {
    const auto& quests = build.Data().QuestsData;
    // QuestsManager::GetQuestData returns the first match, so a second quest with the same id
    // could never be reached.
    build.UniqueIds("QuestsData", quests);
    for (std::size_t i = 0; i < quests.size(); ++i) {
        auto check = build.Record("QuestsData", i);
        // The save file writes 0 for a unit on no quest.
        check.AtLeast("ID", quests[i].ID, 1);
        // The length is in ticks, not seconds: QuestsManager compares it with a unit's tick count.
        check.AtLeast("TimeToComplete", quests[i].TimeToComplete, 1);
        // Difficulty multiplies the gem price of a speed-up as well as the gold and unlock points
        // of a reward, so a negative value would turn all of them negative. Zero is allowed and
        // makes them nothing.
        check.AtLeast("Difficulty", quests[i].Difficulty, 0);
    }
}

void CheckQuestUnits(CatalogueBuild& build) {
    // Units are found by id, first match first, hence the need for distinct ids. Their order in
    // the list matters too, because QuestsManager::CheckUnlocked derives the buildings a unit
    // needs from its position and not from its id.
    build.UniqueIds("QuestUnitsData", build.Data().QuestUnitsData);
}

void CheckMainHero(CatalogueBuild& build) {
    build.Single("MainHeroData")
        .AtLeast("CostToSkipAdventure", build.Heroes().MainHeroData.CostToSkipAdventure, 0);
}

void CheckAdventures(CatalogueBuild& build) {
    const auto& adventures = build.Heroes().AdventuresData;
    for (std::size_t i = 0; i < adventures.size(); ++i) {
        // Ids here are one ahead of the index: record 0 must have ID 1 and record 4 must have ID
        // 5. A gap or a swapped pair would break the step from one rung to the next.
        auto check = build.Record("AdventuresData", i);
        // The ladder moves by adding 1 to the id.
        check.Require(adventures[i].ID == static_cast<int>(i) + 1, "ID",
                      "must be " + std::to_string(i + 1) + " (ids run 1, 2, 3... in order), is " +
                          std::to_string(adventures[i].ID));
        check.AtLeast("AdventureCompletionTime", adventures[i].AdventureCompletionTime, 1);
    }
}

void CheckHeroes(CatalogueBuild& build) {
    const auto& heroes = build.Heroes().HeroesData;
    // HeroesManager::GetHeroData stops at the first match, so a repeated id would hide the later
    // hero from every lookup.
    build.UniqueIds("HeroesData", heroes);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        auto check = build.Record("HeroesData", i);
        // -1 marks an empty team position.
        check.AtLeast("ID", heroes[i].ID, 0);
        check.AtLeast("StartingLevel", heroes[i].StartingLevel, 0);
        // The lower bound is the hero's own StartingLevel: a start of 5 with a maximum of 3 is
        // reported, while 5 and 5 passes and leaves no level to gain.
        check.AtLeast("MaxLevel", heroes[i].MaxLevel, heroes[i].StartingLevel);
    }
}

void CheckTeams(CatalogueBuild& build) {
    const auto& teams = build.Heroes().HeroTeamsData;
    // The interface and the adventures use team 0.
    build.File("HeroTeamsData").NotEmpty("HeroTeamsData", teams);
    // Both lists are indexed by the same position number, one for the type and one for the hero,
    // so each needs exactly 11 entries. The cast only matches the type of a container size.
    const auto positions = static_cast<std::size_t>(HeroTeamPositionCount);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        auto check = build.Record("HeroTeamsData", i);
        // Teams are looked up by position.
        check.Require(teams[i].ID == static_cast<int>(i), "ID",
                      "must equal the team's position " + std::to_string(i) + ", is " +
                          std::to_string(teams[i].ID));
        check.ExactSize("PositionsTypes", teams[i].PositionsTypes, positions);
        check.ExactSize("AssignedHeroes", teams[i].AssignedHeroes, positions);
    }
}

// Checks ids that lead from one section into another. Each block runs only when both of its
// sections are present, so an absent list does not make every id pointing into it look wrong.
void LinkHeroes(CatalogueBuild& build) {
    const auto& heroes = build.Heroes();
    const auto& adventures = heroes.AdventuresData;
    const auto& teams = heroes.HeroTeamsData;
    if (build.Present("MainHeroData") && build.Present("AdventuresData")) {
        // A new game starts on adventure 1.
        auto check = build.Single("MainHeroData");
        CatalogueBuild::RequireId(check, "CurrentAdventure", heroes.MainHeroData.CurrentAdventure,
                                  "AdventuresData",
                                  CatalogueBuild::HasId(adventures, heroes.MainHeroData.CurrentAdventure));
    }
    if (build.Present("AdventuresData") && build.Present("HeroTeamsData")) {
        for (std::size_t i = 0; i < adventures.size(); ++i) {
            // -1 means no team and has no record to match, so it is skipped; any other value has
            // to name a team.
            if (adventures[i].TeamOnAdventureID != -1) {
                auto check = build.Record("AdventuresData", i);
                CatalogueBuild::RequireId(check, "TeamOnAdventureID", adventures[i].TeamOnAdventureID,
                                          "HeroTeamsData",
                                          CatalogueBuild::HasId(teams, adventures[i].TeamOnAdventureID));
            }
        }
        for (std::size_t i = 0; i < teams.size(); ++i) {
            // The reverse link follows the same rule: -1 is a team at rest, any other value must
            // be the ID of an adventure.
            if (teams[i].CurrentAdventureID != -1) {
                auto check = build.Record("HeroTeamsData", i);
                CatalogueBuild::RequireId(check, "CurrentAdventureID", teams[i].CurrentAdventureID,
                                          "AdventuresData",
                                          CatalogueBuild::HasId(adventures, teams[i].CurrentAdventureID));
            }
        }
    }
    if (build.Present("HeroTeamsData") && build.Present("HeroesData")) {
        for (std::size_t i = 0; i < teams.size(); ++i) {
            auto check = build.Record("HeroTeamsData", i);
            for (std::size_t k = 0; k < teams[i].AssignedHeroes.size(); ++k) {
                const int id = teams[i].AssignedHeroes[k];
                // Empty slots hold -1 and are passed over. A filled slot needs a real hero,
                // because HeroTeamManager::TeamLevel asks for the level of each assigned id
                // without testing that it exists.
                if (id != -1) {
                    CatalogueBuild::RequireId(check, "AssignedHeroes" + CatalogueBuild::Index(k), id,
                                              "HeroesData", CatalogueBuild::HasId(heroes.HeroesData, id));
                }
            }
        }
    }
}

// The quest-speed upgrades take minutes off every quest; at their top levels each quest must
// still last longer than nothing, or its progress divides by zero or less, and must last at least
// as long as the town takes to earn its gold reward, so a boat never brings home more than the
// town earned while it was away. Computed as the quest rules do, in single precision.
void CheckQuestLengths(CatalogueBuild& build) {
    const DataProvider& data = build.Data();
    // TickTimer is a divisor below, so it must be above zero. Writing the test as a negated
    // "greater than" also turns away NaN, which "less than or equal" would let through.
    if (!build.Present("QuestsData") || !build.Present("UpgradesData") || !build.Present("GameData") ||
        !(data.GameData.TickTimer > 0.0f)) {
        return;
    }
    // Adds up the quest-speed upgrades as if all were at MaxLevel, the case that leaves quests
    // shortest. Two upgrades of 0.5 per level with 10 levels each give 10 minutes.
    float topModifier = 0.0f;
    for (const UpgradesData& upgrade : data.UpgradesData) {
        if (upgrade.UpgradeType == UpgradeType::QuestSpeed) {
            topModifier += upgrade.ModifierPerLevel * static_cast<float>(upgrade.MaxLevel);
        }
    }
    const float tick = data.GameData.TickTimer;
    // Minutes become seconds, then ticks: 10 minutes at a tick of 0.5 s is 600 / 0.5 = 1200 ticks.
    // QuestsManager::TimeToComplete does the same sum, and the two must stay in step for this
    // check to mean anything.
    const float ticksTakenOff = (topModifier * 60.0f) / tick;
    const auto& quests = data.QuestsData;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        // A quest of 3000 ticks keeps 3000 - 1200 = 1800; one of 1200 is left with 0 and fails,
        // since the remainder must be strictly positive.
        const float ticks = static_cast<float>(quests[i].TimeToComplete) - ticksTakenOff;
        auto check = build.Record("QuestsData", i);
        check.Require(
            ticks > 0.0f, "TimeToComplete",
            "must be longer than the " + CatalogueCheck::Text(ticksTakenOff) +
                " ticks the quest-speed upgrades of UpgradesData take off at their top levels, is " +
                CatalogueCheck::Text(quests[i].TimeToComplete));
        const double paid = QuestsManager::GoldSecondsPerDifficulty * quests[i].Difficulty;
        // Converts the remaining ticks back to seconds so that they compare with the reward, which
        // is also counted in seconds of income: 1800 ticks of 0.5 s are 900 s. A reward worth
        // exactly 900 s passes, one worth 901 s is reported.
        const double quickest = static_cast<double>(ticks) * static_cast<double>(tick);
        check.Require(paid <= quickest, "Difficulty",
                      CatalogueCheck::Text(quests[i].Difficulty) + " pays " + Seconds(paid) +
                          " of the town's gold, more than the quest takes: TimeToComplete is " +
                          Seconds(quests[i].TimeToComplete * static_cast<double>(tick)) + ", " +
                          Seconds(quickest) + " with the quest-speed upgrades at their top levels");
    }
}

void LinkQuestUnits(CatalogueBuild& build) {
    if (!build.Present("QuestUnitsData") || !build.Present("QuestsData")) {
        return;
    }
    const auto& units = build.Data().QuestUnitsData;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // 0 is the mark for no quest, which is why CheckQuests demands quest ids from 1 upwards.
        if (units[i].LoadedQuestId != 0) {
            auto check = build.Record("QuestUnitsData", i);
            CatalogueBuild::RequireId(check, "LoadedQuestId", units[i].LoadedQuestId, "QuestsData",
                                      CatalogueBuild::HasId(build.Data().QuestsData, units[i].LoadedQuestId));
        }
    }
}

} // namespace

const CatalogueTable& HeroesCatalogue() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. ReadFields names a whole set of overloads; the record type of the member
    // pointer beside it selects the right one. A new section therefore needs its own overload and
    // check, and any rule that reads a second section belongs in Links.
    static const CatalogueTable table{
        .Sections =
            {
                ArraySection("CharacterTypesData", &DataProvider::CharacterTypesData, ReadFields,
                             CheckCharacters),
                ArraySection("QuestsData", &DataProvider::QuestsData, ReadFields, CheckQuests),
                ArraySection("QuestUnitsData", &DataProvider::QuestUnitsData, ReadFields, CheckQuestUnits),
                SingleSection("MainHeroData", &HeroesDataProvider::MainHeroData, ReadFields, CheckMainHero),
                ArraySection("AdventuresData", &HeroesDataProvider::AdventuresData, ReadFields,
                             CheckAdventures),
                ArraySection("HeroesData", &HeroesDataProvider::HeroesData, ReadFields, CheckHeroes),
                ArraySection("HeroTeamsData", &HeroesDataProvider::HeroTeamsData, ReadFields, CheckTeams),
            },
        .Links = {LinkHeroes, CheckQuestLengths, LinkQuestUnits},
    };
    return table;
}
