#include "persistence/SaveFileRepair.h"

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "heroes/CharactersManager.h"
#include "meta/DailyRewardsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <sstream>

namespace {

std::string Text(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

std::string Indexed(const std::string& array, std::size_t index) {
    return array + "[" + std::to_string(index) + "]";
}

template <class Record> bool HasId(const std::vector<Record>& records, int id) {
    return std::any_of(records.begin(), records.end(),
                       [id](const Record& record) { return record.ID == id; });
}

} // namespace

// The corrections made so far, one line each, and the helpers that make them.
class SaveFileRepair::Notes {
public:
    void Add(const std::string& line) { _lines.push_back(line); }

    void Clamp(const std::string& field, int& value, std::int64_t least, std::int64_t most) {
        least = std::max<std::int64_t>(least, std::numeric_limits<int>::min());
        most = std::max<std::int64_t>(least, std::min<std::int64_t>(most, std::numeric_limits<int>::max()));
        if (value < least || value > most) {
            const int corrected = static_cast<int>(std::clamp<std::int64_t>(value, least, most));
            Add(field + " " + Text(std::int64_t{value}) + " is outside " + Text(least) + " to " + Text(most) +
                "; set to " + Text(std::int64_t{corrected}));
            value = corrected;
        }
    }
    // Amounts: finite, from `least` to `most`.
    void Clamp(const std::string& field, double& value, double least, double most) {
        if (!std::isfinite(value) || value < least || value > most) {
            const double corrected = std::isnan(value) ? least : std::clamp(value, least, most);
            Add(field + " " + Text(value) + " is outside " + Text(least) + " to " + Text(most) + "; set to " +
                Text(corrected));
            value = corrected;
        }
    }
    void Clamp(const std::string& field, JsonDateTime& date) {
        const std::int64_t least = DateTime::MinValue().FileTime;
        const std::int64_t most = DateTime::MaxValue().FileTime;
        if (date.value < least || date.value > most) {
            const std::int64_t corrected = std::clamp(date.value, least, most);
            Add(field + " " + Text(date.value) + " is outside the years 1 to 9999; set to " +
                Text(corrected));
            date.value = corrected;
        }
    }
    // An id that must name a record (or be `none`) is set to `none` when it names nothing.
    template <class Record>
    bool Resolve(const std::string& field, int& id, const std::vector<Record>& records, int none,
                 const std::string& what) {
        if (id == none || HasId(records, id)) {
            return true;
        }
        Add(field + " " + Text(std::int64_t{id}) + " names no " + what + " of the catalogue; set to " +
            Text(std::int64_t{none}));
        id = none;
        return false;
    }
    // Arrays that are copied into the records whole get exactly the catalogue's length.
    template <class Value>
    void FitLength(const std::string& field, std::vector<Value>& values, std::size_t length, Value fill) {
        if (values.size() != length) {
            Add(field + " has " + std::to_string(values.size()) + " entries instead of " +
                std::to_string(length) + "; " + (values.size() < length ? "padded" : "cut") + " to " +
                std::to_string(length));
            values.resize(length, fill);
        }
    }
    // Arrays of records by position: entries beyond the catalogue have no record to go to.
    template <class Saved>
    void CutToCatalogue(const std::string& field, std::vector<Saved>& saved, std::size_t catalogue) {
        if (saved.size() > catalogue) {
            Add(field + " has " + std::to_string(saved.size()) + " entries, the catalogue " +
                std::to_string(catalogue) + "; the ones beyond are dropped");
            saved.resize(catalogue);
        } else if (saved.size() < catalogue) {
            Add(field + " has " + std::to_string(saved.size()) + " entries, the catalogue " +
                std::to_string(catalogue) + "; the others keep their starting values");
        }
    }

    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

std::vector<std::string> SaveFileRepair::Repair(MainSaveFile& file) const {
    Notes notes;
    RepairEconomy(file, notes);
    RepairPlayer(file, notes);
    RepairRewards(file, notes);
    RepairGenerators(file, notes);
    RepairCharacters(file, notes);
    RepairQuestUnits(file, notes);
    notes.CutToCatalogue("savedStories", file.savedStories, _stories.StoriesData.size());
    RepairUpgrades(file, notes);
    RepairAchivements(file, notes);
    RepairHeroes(file, notes);
    RepairTeams(file, notes);
    RepairAdventures(file, notes);
    RepairGameState(file, notes);
    RepairUnclaimedAdventureCards(file, notes);
    return notes.Take();
}

void SaveFileRepair::RepairEconomy(MainSaveFile& file, Notes& notes) const {
    auto& resources = file.savedEconomyData.Resources;
    if (resources.size() > _data.EconomyData.Resources.size()) {
        notes.FitLength("savedEconomyData.Resources", resources, _data.EconomyData.Resources.size(), 0.0);
    }
    for (std::size_t r = 0; r < resources.size(); ++r) {
        notes.Clamp(Indexed("savedEconomyData.Resources", r), resources[r], 0.0,
                    std::numeric_limits<double>::max());
    }
}

void SaveFileRepair::RepairPlayer(MainSaveFile& file, Notes& notes) const {
    const PlayerData& player = _data.PlayerData;
    // The level indexes every per-level table.
    const std::size_t rows = std::min({player.LevelUpTresholds.size(), player.LevelUpTexts.size(),
                                       player.LevelUpImage.size(), player.NextGoalText.size()});
    notes.Clamp("savedPlayerData.Level", file.savedPlayerData.Level, 0, static_cast<std::int64_t>(rows) - 1);
    notes.Clamp("savedPlayerData.Exp", file.savedPlayerData.Exp, 0.0, std::numeric_limits<double>::max());
}

void SaveFileRepair::RepairRewards(MainSaveFile& file, Notes& notes) const {
    RewardsSaveData& rewards = file.savedRewardsData;
    notes.Clamp("savedRewardsData.LastVideoRevardTimestamp", rewards.LastVideoRevardTimestamp);
    notes.Clamp("savedRewardsData.LastVideoRevardTimestampChest", rewards.LastVideoRevardTimestampChest);
    notes.Clamp("savedRewardsData.LastVideoRevardTimestampSkipTime",
                rewards.LastVideoRevardTimestampSkipTime);
    // An empty list (an older file) is replaced by a fresh one when it is loaded.
    if (!rewards.AchivementVideoConsumed.empty()) {
        notes.FitLength("savedRewardsData.AchivementVideoConsumed", rewards.AchivementVideoConsumed,
                        static_cast<std::size_t>(AchivementVideoSlotCount), false);
    }
}

void SaveFileRepair::RepairGenerators(MainSaveFile& file, Notes& notes) const {
    const auto& generators = _data.GeneratorsData;
    notes.CutToCatalogue("savedGenerators", file.savedGenerators, generators.size());
    const auto pricedTiers = static_cast<std::int64_t>(_data.PremiumCurrencyData.PointBuyGemsCost.size());
    for (std::size_t i = 0; i < file.savedGenerators.size(); ++i) {
        GeneratorSaveData& saved = file.savedGenerators[i];
        const GeneratorData& generator = generators[i];
        const std::string at = Indexed("savedGenerators", i) + ".";
        // Under the threshold rule a generator's tiers run from 0 to the number of thresholds; a
        // level for gems is priced by the tier, so no tier goes past the price table.
        const std::int64_t lastTier =
            generator.SameLevelsForEachTier
                ? std::max<std::int64_t>(0, pricedTiers - 1)
                : std::min<std::int64_t>(static_cast<std::int64_t>(generator.LevelsForTier.size()),
                                         std::max<std::int64_t>(0, pricedTiers - 1));
        notes.Clamp(at + "CurrentTier", saved.CurrentTier, 0, lastTier);
        notes.Clamp(at + "CurrentLevel", saved.CurrentLevel, 0, MaxGeneratorLevel);
        if (saved.BeingUpgraded && saved.CurrentTier >= lastTier) {
            notes.Add(at + "BeingUpgraded is true at the last tier " + Text(lastTier) + "; set to false");
            saved.BeingUpgraded = false;
        }
        const std::int64_t upgradeTicks =
            static_cast<std::int64_t>(generator.TicksForTierUpgrade) * (std::int64_t{saved.CurrentTier} + 1);
        notes.Clamp(at + "CurrentUpgradeTicks", saved.CurrentUpgradeTicks, 0, upgradeTicks);
        notes.Clamp(at + "CurrentGenerateTicks", saved.CurrentGenerateTicks, 0,
                    generator.TicksRequiredToGenerate);
        if (saved.StoredResources.size() > generator.StoredResources.size()) {
            notes.FitLength(at + "StoredResources", saved.StoredResources, generator.StoredResources.size(),
                            0.0);
        }
        for (std::size_t r = 0; r < saved.StoredResources.size(); ++r) {
            notes.Clamp(Indexed(at + "StoredResources", r), saved.StoredResources[r], 0.0,
                        std::numeric_limits<double>::max());
        }
    }
}

void SaveFileRepair::RepairCharacters(MainSaveFile& file, Notes& notes) const {
    notes.CutToCatalogue("savedCharacters", file.savedCharacters, _data.CharacterTypesData.size());
    for (std::size_t i = 0; i < file.savedCharacters.size(); ++i) {
        notes.Clamp(Indexed("savedCharacters", i) + ".UnlockPoints", file.savedCharacters[i].UnlockPoints, 0,
                    CharactersManager::PointsToUnlock);
    }
}

void SaveFileRepair::RepairQuestUnits(MainSaveFile& file, Notes& notes) const {
    notes.CutToCatalogue("savedQuestUnits", file.savedQuestUnits, _data.QuestUnitsData.size());
    for (std::size_t i = 0; i < file.savedQuestUnits.size(); ++i) {
        QuestUnitSaveData& unit = file.savedQuestUnits[i];
        const std::string at = Indexed("savedQuestUnits", i) + ".";
        // A quest the catalogue no longer has leaves the unit idle; an idle unit gathers no ticks.
        notes.Resolve(at + "QuestId", unit.QuestId, _data.QuestsData, 0, "quest");
        if (unit.QuestId == 0 && unit.CurrentQuestTicks != 0) {
            notes.Add(at + "CurrentQuestTicks " + Text(std::int64_t{unit.CurrentQuestTicks}) +
                      " on a unit with no quest; set to 0");
            unit.CurrentQuestTicks = 0;
        }
        notes.Clamp(at + "CurrentQuestTicks", unit.CurrentQuestTicks, 0, std::numeric_limits<int>::max());
    }
}

void SaveFileRepair::RepairUpgrades(MainSaveFile& file, Notes& notes) const {
    notes.CutToCatalogue("savedUpgrades", file.savedUpgrades, _data.UpgradesData.size());
    for (std::size_t i = 0; i < file.savedUpgrades.size(); ++i) {
        notes.Clamp(Indexed("savedUpgrades", i) + ".Level", file.savedUpgrades[i].Level, 0,
                    _data.UpgradesData[i].MaxLevel);
    }
}

void SaveFileRepair::RepairAchivements(MainSaveFile& file, Notes& notes) const {
    const auto& achivements = _data.AchivementsData;
    notes.CutToCatalogue("savedAchviements", file.savedAchviements, achivements.size());
    for (std::size_t i = 0; i < file.savedAchviements.size(); ++i) {
        AchivementSaveData& saved = file.savedAchviements[i];
        const AchivementData& achivement = achivements[i];
        const std::string at = Indexed("savedAchviements", i) + ".";
        // The level is the index of the current step; one past the last goal is a finished ladder.
        const std::int64_t lastLevel =
            achivement.HasInfiniteGoal ? MaxEndlessSteps : static_cast<std::int64_t>(achivement.Goal.size());
        notes.Clamp(at + "Level", saved.Level, 0, lastLevel);
        // A step is collected only while the collected index is below the level.
        notes.Clamp(at + "CollectedIndex", saved.CollectedIndex, -1, std::int64_t{saved.Level} - 1);
        double mostPoints = achivement.Type == AchivementType::Resource ? std::numeric_limits<double>::max()
                                                                        : MaxCountedPoints;
        if (achivement.HasInfiniteGoal && !achivement.Goal.empty()) {
            mostPoints = std::min(mostPoints, achivement.InfiniteGoal * MaxEndlessSteps + achivement.Goal[0]);
        }
        notes.Clamp(at + "CurrentPoints", saved.CurrentPoints, 0.0, mostPoints);
    }
}

void SaveFileRepair::RepairHeroes(MainSaveFile& file, Notes& notes) const {
    const auto& heroes = _heroes.HeroesData;
    notes.CutToCatalogue("savedHeroes", file.savedHeroes, heroes.size());
    for (std::size_t i = 0; i < file.savedHeroes.size(); ++i) {
        notes.Clamp(Indexed("savedHeroes", i) + ".Level", file.savedHeroes[i].Level, heroes[i].StartingLevel,
                    heroes[i].MaxLevel);
    }
}

void SaveFileRepair::RepairTeams(MainSaveFile& file, Notes& notes) const {
    const auto& teams = _heroes.HeroTeamsData;
    notes.CutToCatalogue("savedTeams", file.savedTeams, teams.size());
    for (std::size_t i = 0; i < file.savedTeams.size(); ++i) {
        HeroTeamSaveData& saved = file.savedTeams[i];
        const std::string at = Indexed("savedTeams", i) + ".";
        notes.FitLength(at + "AssignedHeroes", saved.AssignedHeroes, teams[i].PositionsTypes.size(), -1);
        std::set<int> placed;
        for (std::size_t position = 0; position < saved.AssignedHeroes.size(); ++position) {
            int& hero = saved.AssignedHeroes[position];
            const std::string field = Indexed(at + "AssignedHeroes", position);
            if (notes.Resolve(field, hero, _heroes.HeroesData, -1, "hero") && hero != -1 &&
                !placed.insert(hero).second) {
                notes.Add(field + " " + Text(std::int64_t{hero}) + " is placed twice in the team; set to -1");
                hero = -1;
            }
        }
        notes.Resolve(at + "CurrentAdventureID", saved.CurrentAdventureID, _heroes.AdventuresData, -1,
                      "adventure");
    }
}

void SaveFileRepair::RepairAdventures(MainSaveFile& file, Notes& notes) const {
    notes.CutToCatalogue("savedAdventures", file.savedAdventures, _heroes.AdventuresData.size());
    for (std::size_t i = 0; i < file.savedAdventures.size(); ++i) {
        AdventureSaveData& saved = file.savedAdventures[i];
        const std::string at = Indexed("savedAdventures", i) + ".";
        notes.Clamp(at + "CurrentAdventureTime", saved.CurrentAdventureTime, 0,
                    std::numeric_limits<int>::max());
        notes.Resolve(at + "TeamOnAdventureID", saved.TeamOnAdventureID, _heroes.HeroTeamsData, -1, "team");
    }
}

void SaveFileRepair::RepairUnclaimedAdventureCards(MainSaveFile& file, Notes& notes) const {
    // An adventure owes the cards of a win or of a loss; any other count is no outcome.
    const int cards = file.UnclaimedAdventureCards;
    if (cards != 0 && cards != MainHeroData::AdventureCardsForWin &&
        cards != MainHeroData::AdventureCardsForLoss) {
        notes.Add("UnclaimedAdventureCards " + Text(std::int64_t{cards}) + " is not " +
                  Text(std::int64_t{MainHeroData::AdventureCardsForLoss}) + " or " +
                  Text(std::int64_t{MainHeroData::AdventureCardsForWin}) + "; set to 0");
        file.UnclaimedAdventureCards = 0;
    }
}

void SaveFileRepair::RepairGameState(MainSaveFile& file, Notes& notes) const {
    notes.Clamp("savedDate", file.savedDate);
    notes.Clamp("LastDailyRewardCollectedTimestamp", file.LastDailyRewardCollectedTimestamp);
    notes.Clamp("LastTimePromoWasProposed", file.LastTimePromoWasProposed);
    notes.Clamp("DailyRewardIndex", file.DailyRewardIndex, 0, DailyRewardsManager::CalendarDays);
    // An empty list (an older file) is replaced by a fresh one when it is loaded.
    if (!file.CardsChests.empty()) {
        notes.FitLength("CardsChests", file.CardsChests, static_cast<std::size_t>(ChestLevelCount), 0);
    }
    for (std::size_t level = 0; level < file.CardsChests.size(); ++level) {
        notes.Clamp(Indexed("CardsChests", level), file.CardsChests[level], 0, MaxChests);
    }
    // The rungs run 1 to the number of adventures; one past the last is the finished ladder.
    const auto& adventures = _heroes.AdventuresData;
    notes.Clamp("CurrentAdventure", file.CurrentAdventure, 1,
                static_cast<std::int64_t>(adventures.size()) + 1);
    if (!file.AdventureRunning) {
        return;
    }
    // An adventure is only ever started with a team, so a running one names it.
    const auto rung = std::find_if(adventures.begin(), adventures.end(),
                                   [&file](const AdventureData& a) { return a.ID == file.CurrentAdventure; });
    if (rung == adventures.end()) {
        notes.Add("AdventureRunning is true on rung " + Text(std::int64_t{file.CurrentAdventure}) +
                  ", which has no adventure; set to false");
        file.AdventureRunning = false;
        return;
    }
    const auto position = static_cast<std::size_t>(rung - adventures.begin());
    const int team = position < file.savedAdventures.size() ? file.savedAdventures[position].TeamOnAdventureID
                                                            : rung->TeamOnAdventureID;
    if (team == -1) {
        notes.Add("AdventureRunning is true on rung " + Text(std::int64_t{file.CurrentAdventure}) +
                  ", whose adventure has no team on it; set to false");
        file.AdventureRunning = false;
    }
}
