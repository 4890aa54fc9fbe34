#pragma once

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "heroes/CharactersManager.h"
#include "meta/DailyRewardsManager.h"
#include "persistence/MainSaveFile.h"
#include "persistence/SaveBinding.h"
#include "persistence/SaveFileRepair.h"

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

// Every field of the save file, record by record, each declared once: its key (in file order),
// the saved field, the live field, the check it passes on loading and its value in a new game.
// A file lacking any other key is damaged: only the keys that older files lack (the chest stock,
// the achievement video slots and the keys added at the end since) are marked as may be absent.
//
// Adding a saved field takes two steps:
// 1. Add the field to its save record (GeneratorSaveData.h...) at the place its key takes in the
//    file, which is the end of the record for a file that players already have.
// 2. Add one line to the record's binding below, at the same place: `Field(key, saved field, live
//    field)` (or `Made(...)` with the two functions when the saved value is made from live
//    state), `.Checked(...)` with the rule a loaded value must meet (a range, a catalogue table it
//    names), `.NewGame(...)` or `.NewGameFrom(...)` with its value in a new game, and
//    `.MayBeAbsent()`, since the files written before it lack it.
// Saving, loading, the file's text and key order, the check of a loaded file, the new game and
// the detection of missing keys then follow. A new record also gets a `SaveBinding` of its own
// and one `RecordField` or `ArrayField` line in the root's.

namespace SaveRules {

inline constexpr int IntMax = std::numeric_limits<int>::max();
inline constexpr double AmountMax = std::numeric_limits<double>::max();
inline constexpr int UnlockPointsForAll = 10;

// Under the threshold rule a generator's tiers run from 0 to the number of thresholds; a level
// for gems is priced by the tier, so no tier goes past the price table.
inline std::int64_t LastTier(const GeneratorData& generator, const DataProvider& data) {
    const auto pricedTiers = static_cast<std::int64_t>(data.PremiumCurrencyData.PointBuyGemsCost.size());
    const std::int64_t lastPriced = std::max<std::int64_t>(0, pricedTiers - 1);
    return generator.SameLevelsForEachTier
               ? lastPriced
               : std::min<std::int64_t>(static_cast<std::int64_t>(generator.LevelsForTier.size()),
                                        lastPriced);
}

// An array passed whole that an older file may lack: a fresh one takes the place of an empty one.
template <class Value> std::vector<Value> OrFresh(const std::vector<Value>& saved, int length, Value fill) {
    return saved.empty() ? std::vector<Value>(static_cast<std::size_t>(length), fill) : saved;
}

} // namespace SaveRules

template <> struct SaveBinding<JsonDateTime> {
    static void Fields(auto&& visit) { visit(JsonField("value", &JsonDateTime::value)); }
};

template <> struct SaveBinding<EconomySaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Resources", &EconomySaveData::Resources, &EconomyData::Resources)
                  .Entries()
                  .Checked([](const auto& at, std::vector<double>& balances) {
                      at.Amounts(balances, at.Record.Resources.size());
                  })
                  .NewGameFrom([](const EconomyData& economy, const NewGameSetup& setup) {
                      std::vector<double> balances(economy.Resources.size(), 0.0);
                      SetEntry(balances, Ticket, 2.0);
                      if (setup.TestMode) {
                          SetEntry(balances, Gold, 10000.0);
                          SetEntry(balances, Gems, 900.0);
                          SetEntry(balances, Bolt, 100.0);
                      }
                      return balances;
                  }));
    }
};

template <> struct SaveBinding<PlayerSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Level", &PlayerSaveData::Level, &PlayerData::Level)
                  .Checked([](const auto& at, int& level) {
                      // The level indexes every per-level table.
                      at.Clamp(level, 0, at.Record.LastLevel());
                  })
                  .NewGameFrom(
                      [](const PlayerData&, const NewGameSetup& setup) { return setup.TestMode ? 49 : 0; }));
        visit(Field("Exp", &PlayerSaveData::Exp, &PlayerData::Exp)
                  .Checked([](const auto& at, double& exp) { at.Clamp(exp, 0.0, SaveRules::AmountMax); })
                  .NewGame(0.0));
    }
};

template <> struct SaveBinding<RewardsSaveData> {
    static void Fields(auto&& visit) {
        const auto longAgo = [](const VideoData&, const NewGameSetup& setup) { return setup.LongAgo; };
        const auto inYears = [](const auto& at, JsonDateTime& date) { at.Clamp(date); };
        visit(Field("LastVideoRevardTimestamp", &RewardsSaveData::LastVideoRevardTimestamp,
                    &VideoData::LastVideoRevardTimestamp)
                  .Checked(inYears)
                  .NewGameFrom(longAgo));
        visit(Field("LastVideoRevardTimestampChest", &RewardsSaveData::LastVideoRevardTimestampChest,
                    &VideoData::LastVideoRevardTimestampChest)
                  .Checked(inYears)
                  .NewGameFrom(longAgo));
        visit(Field("LastVideoRevardTimestampSkipTime", &RewardsSaveData::LastVideoRevardTimestampSkipTime,
                    &VideoData::LastVideoRevardTimestampSkipTime)
                  .Checked(inYears)
                  .NewGameFrom(longAgo));
        visit(Field("AchivementVideoConsumed", &RewardsSaveData::AchivementVideoConsumed,
                    &VideoData::AchivementVideoConsumed)
                  .MayBeAbsent()
                  .LoadedWith([](VideoData& video, const std::vector<bool>& consumed) {
                      video.AchivementVideoConsumed =
                          SaveRules::OrFresh(consumed, AchivementVideoSlotCount, false);
                  })
                  .Checked([](const auto& at, std::vector<bool>& consumed) {
                      // An empty list (an older file) is replaced by a fresh one when it is loaded.
                      if (!consumed.empty()) {
                          at.FitLength(consumed, static_cast<std::size_t>(AchivementVideoSlotCount), false);
                      }
                  })
                  .NewGameFrom([](const VideoData&, const NewGameSetup&) {
                      return std::vector<bool>(AchivementVideoSlotCount, false);
                  }));
    }
};

template <> struct SaveBinding<GeneratorSaveData> {
    static void Fields(auto&& visit) {
        using Saved = GeneratorSaveData;
        visit(Field<GeneratorData>("BeingUpgraded", &Saved::BeingUpgraded, &GeneratorData::BeingUpgraded)
                  .Checked([](const auto& at, bool& upgrading) {
                      const std::int64_t lastTier = SaveRules::LastTier(at.Record, at.Game.Data);
                      if (upgrading &&
                          std::clamp<std::int64_t>(at.Saved.CurrentTier, 0, lastTier) >= lastTier) {
                          at.Add("is true at the last tier " + SaveCorrections::Text(lastTier) +
                                 "; set to false");
                          upgrading = false;
                      }
                  })
                  .NewGame(false));
        visit(Field<GeneratorData>("CurrentLevel", &Saved::CurrentLevel, &GeneratorData::CurrentLevel)
                  .Checked([](const auto& at, int& level) {
                      at.Clamp(level, 0, SaveFileRepair::MaxGeneratorLevel);
                  })
                  .NewGameFrom([](const GeneratorData&, const NewGameSetup& setup) {
                      return setup.TestMode ? 195 : 0;
                  }));
        visit(Field<GeneratorData>("CurrentTier", &Saved::CurrentTier, &GeneratorData::CurrentTier)
                  .Checked([](const auto& at, int& tier) {
                      at.Clamp(tier, 0, SaveRules::LastTier(at.Record, at.Game.Data));
                  })
                  .NewGameFrom([](const GeneratorData&, const NewGameSetup& setup) {
                      return setup.TestMode ? 10 : 0;
                  }));
        visit(Field<GeneratorData>("CurrentUpgradeTicks", &Saved::CurrentUpgradeTicks,
                                   &GeneratorData::CurrentUpgradeTicks)
                  .Checked([](const auto& at, int& ticks) {
                      at.Clamp(ticks, 0,
                               std::int64_t{at.Record.TicksForTierUpgrade} *
                                   (std::int64_t{at.Saved.CurrentTier} + 1));
                  })
                  .NewGame(0));
        visit(
            Field<GeneratorData>("StoredResources", &Saved::StoredResources, &GeneratorData::StoredResources)
                .Entries()
                .Checked([](const auto& at, std::vector<double>& stored) {
                    at.Amounts(stored, at.Record.StoredResources.size());
                })
                .NewGameFrom([](const GeneratorData& generator, const NewGameSetup&) {
                    return std::vector<double>(generator.StoredResources.size(), 0.0);
                }));
        visit(Field<GeneratorData>("CurrentGenerateTicks", &Saved::CurrentGenerateTicks,
                                   &GeneratorData::CurrentGenerateTicks)
                  .Checked([](const auto& at, int& ticks) {
                      at.Clamp(ticks, 0, at.Record.TicksRequiredToGenerate);
                  })
                  .NewGame(0));
        visit(Field<GeneratorData>("Active", &Saved::Active, &GeneratorData::Active).NewGame(false));
        // The first building and the one at position 8 are open from the start.
        visit(Field<GeneratorData>("Unlocked", &Saved::Unlocked, &GeneratorData::Unlocked)
                  .NewGameFrom([](const GeneratorData&, const NewGameSetup& setup) {
                      return setup.TestMode || setup.Position == 0 || setup.Position == 8;
                  }));
    }
};

template <> struct SaveBinding<CharacterSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Unlocked", &CharacterSaveData::Unlocked, &CharacterTypeData::Unlocked)
                  .NewGameFrom([](const CharacterTypeData&, const NewGameSetup& setup) {
                      return setup.TestMode || setup.UnlockedAllCharacters;
                  }));
        visit(Field("UnlockPoints", &CharacterSaveData::UnlockPoints, &CharacterTypeData::UnlockPoints)
                  .Checked([](const auto& at, int& points) {
                      at.Clamp(points, 0, CharactersManager::PointsToUnlock);
                  })
                  .NewGameFrom([](const CharacterTypeData&, const NewGameSetup& setup) {
                      return setup.TestMode || setup.UnlockedAllCharacters ? SaveRules::UnlockPointsForAll
                                                                           : 0;
                  }));
    }
};

template <> struct SaveBinding<QuestUnitSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Unlocked", &QuestUnitSaveData::Unlocked, &QuestUnitData::Unlocked).NewGame(false));
        visit(Field("CurrentQuestTicks", &QuestUnitSaveData::CurrentQuestTicks,
                    &QuestUnitData::CurrentQuestTicks)
                  .Checked([](const auto& at, int& ticks) {
                      // A unit on no quest (or on one the catalogue no longer has) gathers no ticks.
                      const int quest = at.Saved.QuestId;
                      if (ticks != 0 &&
                          (quest == 0 || !SaveCorrections::HasId(at.Game.Data.QuestsData, quest))) {
                          at.Add(SaveCorrections::Text(std::int64_t{ticks}) +
                                 " on a unit with no quest; set to 0");
                          ticks = 0;
                      }
                      at.Clamp(ticks, 0, SaveRules::IntMax);
                  })
                  .NewGame(0));
        // Saved from the quest the unit is on; the quest is found again from the id at start-up.
        visit(
            Made<QuestUnitData>(
                "QuestId", &QuestUnitSaveData::QuestId,
                [](QuestUnitData& unit, int& id) { id = unit.IsOnQuest() ? unit.CurrentQuest->ID : 0; },
                [](QuestUnitData& unit, const int& id) { unit.LoadedQuestId = id; })
                .Checked([](const auto& at, int& id) { at.Resolve(id, at.Game.Data.QuestsData, 0, "quest"); })
                .NewGameBy([](QuestUnitData& unit, const NewGameSetup&) {
                    unit.CurrentQuest = nullptr;
                    unit.LoadedQuestId = 0;
                }));
    }
};

template <> struct SaveBinding<StorySaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Finished", &StorySaveData::Finished, &StoryData::Finished)
                  .NewGameFrom([](const StoryData&, const NewGameSetup& setup) { return setup.TestMode; }));
        visit(Field("RightChoicePicked", &StorySaveData::RightChoicePicked, &StoryData::RightChoicePicked)
                  .NewGame(false));
    }
};

template <> struct SaveBinding<UpgradeSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Level", &UpgradeSaveData::Level, &UpgradesData::Level)
                  .Checked([](const auto& at, int& level) { at.Clamp(level, 0, at.Record.MaxLevel); })
                  .NewGameFrom([](const UpgradesData& upgrade, const NewGameSetup& setup) {
                      return setup.TestMode ? upgrade.MaxLevel : 0;
                  }));
    }
};

template <> struct SaveBinding<AchivementSaveData> {
    static void Fields(auto&& visit) {
        // The level is the index of the current step; one past the last goal is a finished ladder.
        visit(Field("Level", &AchivementSaveData::Level, &AchivementData::Level)
                  .Checked([](const auto& at, int& level) {
                      const AchivementData& achivement = at.Record;
                      at.Clamp(level, 0,
                               achivement.HasInfiniteGoal
                                   ? SaveFileRepair::MaxEndlessSteps
                                   : static_cast<std::int64_t>(achivement.Goal.size()));
                  })
                  .NewGame(0));
        visit(Field("CurrentPoints", &AchivementSaveData::CurrentPoints, &AchivementData::CurrentPoints)
                  .Checked([](const auto& at, double& points) {
                      const AchivementData& achivement = at.Record;
                      double most = achivement.Type == AchivementType::Resource
                                        ? SaveRules::AmountMax
                                        : SaveFileRepair::MaxCountedPoints;
                      if (achivement.HasInfiniteGoal && !achivement.Goal.empty()) {
                          most = std::min(most, achivement.InfiniteGoal * SaveFileRepair::MaxEndlessSteps +
                                                    achivement.Goal[0]);
                      }
                      at.Clamp(points, 0.0, most);
                  })
                  .NewGame(0.0));
        // A step is collected only while the collected index is below the level.
        visit(Field("CollectedIndex", &AchivementSaveData::CollectedIndex, &AchivementData::CollectedIndex)
                  .Checked([](const auto& at, int& index) {
                      at.Clamp(index, -1, std::int64_t{at.Saved.Level} - 1);
                  })
                  .NewGame(-1));
    }
};

template <> struct SaveBinding<HeroesSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("Level", &HeroesSaveData::Level, &HeroData::CurrentLevel)
                  .Checked([](const auto& at, int& level) {
                      at.Clamp(level, at.Record.StartingLevel, at.Record.MaxLevel);
                  })
                  .NewGameFrom([](const HeroData& hero, const NewGameSetup&) { return hero.StartingLevel; }));
        visit(Field("Unlocked", &HeroesSaveData::Unlocked, &HeroData::Unlocked).NewGame(false));
    }
};

template <> struct SaveBinding<HeroTeamSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("AssignedHeroes", &HeroTeamSaveData::AssignedHeroes, &HeroTeamData::AssignedHeroes)
                  .Checked([](const auto& at, std::vector<int>& heroes) {
                      at.FitLength(heroes, at.Record.PositionsTypes.size(), -1);
                      std::set<int> placed;
                      for (std::size_t position = 0; position < heroes.size(); ++position) {
                          int& hero = heroes[position];
                          const std::string field = at.Entry(position);
                          if (at.Notes.Resolve(field, hero, at.Game.Heroes.HeroesData, -1, "hero") &&
                              hero != -1 && !placed.insert(hero).second) {
                              at.Notes.Add(field + " " + SaveCorrections::Text(std::int64_t{hero}) +
                                           " is placed twice in the team; set to -1");
                              hero = -1;
                          }
                      }
                  })
                  .NewGameFrom([](const HeroTeamData&, const NewGameSetup&) {
                      return std::vector<int>(HeroTeamPositionCount, -1);
                  }));
        // Saved from the adventure the team is on. A new game takes the team off it but keeps the
        // id it was loaded with.
        visit(
            Made<HeroTeamData>(
                "CurrentAdventureID", &HeroTeamSaveData::CurrentAdventureID,
                [](HeroTeamData& team, int& id) {
                    id = team.CurrentAdventure != nullptr ? team.CurrentAdventure->ID : -1;
                },
                [](HeroTeamData& team, const int& id) { team.CurrentAdventureID = id; })
                .Checked([](const auto& at, int& id) {
                    at.Resolve(id, at.Game.Heroes.AdventuresData, -1, "adventure");
                })
                .NewGameBy([](HeroTeamData& team, const NewGameSetup&) { team.CurrentAdventure = nullptr; }));
    }
};

template <> struct SaveBinding<AdventureSaveData> {
    static void Fields(auto&& visit) {
        visit(Field("CurrentAdventureTime", &AdventureSaveData::CurrentAdventureTime,
                    &AdventureData::CurrentAdventureTime)
                  .Checked([](const auto& at, int& ticks) { at.Clamp(ticks, 0, SaveRules::IntMax); })
                  .NewGame(0));
        // Saved from the team on the adventure; the team is found again from the id at start-up.
        visit(Made<AdventureData>(
                  "TeamOnAdventureID", &AdventureSaveData::TeamOnAdventureID,
                  [](AdventureData& adventure, int& id) {
                      id = adventure.TeamOnAdventure != nullptr ? adventure.TeamOnAdventure->ID : -1;
                  },
                  [](AdventureData& adventure, const int& id) { adventure.TeamOnAdventureID = id; })
                  .Checked([](const auto& at, int& id) {
                      at.Resolve(id, at.Game.Heroes.HeroTeamsData, -1, "team");
                  })
                  .NewGameBy([](AdventureData& adventure, const NewGameSetup&) {
                      adventure.TeamOnAdventure = nullptr;
                      adventure.TeamOnAdventureID = -1;
                  }));
    }
};

template <> struct SaveBinding<MainSaveFile> {
    static void Fields(auto&& visit) {
        using File = MainSaveFile;
        const auto inYears = [](const auto& at, JsonDateTime& date) { at.Clamp(date); };
        visit(RecordField("savedEconomyData", &File::savedEconomyData,
                          [](const LiveGame& game) -> EconomyData& { return game.Data.EconomyData; }));
        // The player, the generators and the date make a game: a file without them is no game
        // (an empty object would load as one at level 0 with nothing built).
        visit(RecordField("savedPlayerData", &File::savedPlayerData, [](const LiveGame& game) -> PlayerData& {
                  return game.Data.PlayerData;
              }).Essential());
        visit(RecordField("savedRewardsData", &File::savedRewardsData,
                          [](const LiveGame& game) -> VideoData& { return game.Data.VideoData; }));
        visit(ArrayField(
                  "savedGenerators", &File::savedGenerators,
                  [](const LiveGame& game) -> auto& { return game.Data.GeneratorsData; })
                  .Mirrors("GeneratorsData", "ID", &GeneratorData::ID)
                  .Essential("generators"));
        visit(ArrayField(
                  "savedCharacters", &File::savedCharacters,
                  [](const LiveGame& game) -> auto& { return game.Data.CharacterTypesData; })
                  .Mirrors("CharacterTypesData", "ID", &CharacterTypeData::ID));
        visit(ArrayField(
                  "savedQuestUnits", &File::savedQuestUnits,
                  [](const LiveGame& game) -> auto& { return game.Data.QuestUnitsData; })
                  .Mirrors("QuestUnitsData", "ID", &QuestUnitData::ID));
        visit(ArrayField(
                  "savedStories", &File::savedStories,
                  [](const LiveGame& game) -> auto& { return game.Stories.StoriesData; })
                  .Mirrors("StoriesData", "StoryID", &StoryData::StoryID));
        visit(ArrayField(
                  "savedUpgrades", &File::savedUpgrades,
                  [](const LiveGame& game) -> auto& { return game.Data.UpgradesData; })
                  .Mirrors("UpgradesData", "ID", &UpgradesData::ID));
        visit(ArrayField(
                  "savedAchviements", &File::savedAchviements,
                  [](const LiveGame& game) -> auto& { return game.Data.AchivementsData; })
                  .Mirrors("AchivementsData", "ID", &AchivementData::ID));
        // A hero the file does not hold (one added since it was written) starts at its starting
        // level, whatever the catalogue left in its live field.
        visit(ArrayField(
                  "savedHeroes", &File::savedHeroes,
                  [](const LiveGame& game) -> auto& { return game.Heroes.HeroesData; })
                  .Mirrors("HeroesData", "ID", &HeroData::ID)
                  .Beyond([](HeroData& hero) {
                      hero.CurrentLevel = std::clamp(hero.CurrentLevel, hero.StartingLevel, hero.MaxLevel);
                  }));
        visit(ArrayField(
                  "savedTeams", &File::savedTeams,
                  [](const LiveGame& game) -> auto& { return game.Heroes.HeroTeamsData; })
                  .Mirrors("HeroTeamsData", "ID", &HeroTeamData::ID));
        visit(ArrayField(
                  "savedAdventures", &File::savedAdventures,
                  [](const LiveGame& game) -> auto& { return game.Heroes.AdventuresData; })
                  .Mirrors("AdventuresData", "ID", &AdventureData::ID));
        visit(Field("savedDate", &File::savedDate,
                    [](const LiveGame& game) -> DateTime& { return game.SavedDate; })
                  .Essential()
                  .Checked(inYears));
        visit(Field("ConsentGiven", &File::ConsentGiven, [](const LiveGame& game) -> bool& {
                  return game.Data.GameData.ConsentGiven;
              }).NewGame(false));
        visit(Field("RateMeVisited", &File::RateMeVisited,
                    [](const LiveGame& game) -> bool& { return game.Data.GameData.RateMeVisited; }));
        visit(Field("CardsChests", &File::CardsChests,
                    [](const LiveGame& game) -> std::vector<int>& {
                        return game.Data.IAPStoreData.CardsChests;
                    })
                  .MayBeAbsent()
                  .LoadedWith([](LiveGame& game, const std::vector<int>& chests) {
                      game.Data.IAPStoreData.CardsChests = SaveRules::OrFresh(chests, ChestLevelCount, 0);
                  })
                  .Checked([](const auto& at, std::vector<int>& chests) {
                      // An empty list (an older file) is replaced by a fresh one when it is loaded.
                      if (!chests.empty()) {
                          at.FitLength(chests, static_cast<std::size_t>(ChestLevelCount), 0);
                      }
                      for (std::size_t level = 0; level < chests.size(); ++level) {
                          at.Notes.Clamp(at.Entry(level), chests[level], 0, SaveFileRepair::MaxChests);
                      }
                  })
                  .NewGameFrom([](const LiveGame&, const NewGameSetup& setup) {
                      std::vector<int> chests(ChestLevelCount, 0);
                      chests[0] = setup.TestMode ? 100 : 0;
                      return chests;
                  }));
        visit(Field("DailyRewardIndex", &File::DailyRewardIndex,
                    [](const LiveGame& game) -> int& { return game.Data.GameData.DailyRewardIndex; })
                  .Checked([](const auto& at, int& index) {
                      at.Clamp(index, 0, DailyRewardsManager::CalendarDays);
                  })
                  .NewGame(0));
        // The rungs run 1 to the number of adventures; one past the last is the finished ladder.
        visit(Field("CurrentAdventure", &File::CurrentAdventure,
                    [](const LiveGame& game) -> int& { return game.Heroes.MainHeroData.CurrentAdventure; })
                  .Checked([](const auto& at, int& rung) {
                      at.Clamp(rung, 1, static_cast<std::int64_t>(at.Game.Heroes.AdventuresData.size()) + 1);
                  })
                  .NewGame(1));
        visit(Field("AdventureRunning", &File::AdventureRunning,
                    [](const LiveGame& game) -> bool& { return game.Heroes.MainHeroData.AdventureRunning; })
                  .Checked([](const auto& at, bool& running) {
                      // An adventure is only ever started with a team, so a running one names it.
                      const MainSaveFile& file = at.Saved;
                      const auto& adventures = at.Game.Heroes.AdventuresData;
                      const auto rung =
                          std::find_if(adventures.begin(), adventures.end(),
                                       [&file](const auto& a) { return a.ID == file.CurrentAdventure; });
                      if (!running) {
                          return;
                      }
                      const std::string onRung =
                          "is true on rung " + SaveCorrections::Text(std::int64_t{file.CurrentAdventure});
                      if (rung == adventures.end()) {
                          at.Add(onRung + ", which has no adventure; set to false");
                          running = false;
                          return;
                      }
                      const auto position = static_cast<std::size_t>(rung - adventures.begin());
                      const int team = position < file.savedAdventures.size()
                                           ? file.savedAdventures[position].TeamOnAdventureID
                                           : rung->TeamOnAdventureID;
                      if (team == -1) {
                          at.Add(onRung + ", whose adventure has no team on it; set to false");
                          running = false;
                      }
                  })
                  .NewGame(false));
        // Always written false and ignored on reading.
        visit(JsonField<LiveGame>("AdventureRewardToCollect", &File::AdventureRewardToCollect));
        visit(Field("LastDailyRewardCollectedTimestamp", &File::LastDailyRewardCollectedTimestamp,
                    [](const LiveGame& game) -> JsonDateTime& {
                        return game.Data.GameData.LastDailyRewardCollectedTimestamp;
                    })
                  .Checked(inYears)
                  .NewGameFrom([](const LiveGame&, const NewGameSetup& setup) { return setup.LongAgo; }));
        visit(Field("LastTimePromoWasProposed", &File::LastTimePromoWasProposed,
                    [](const LiveGame& game) -> JsonDateTime& {
                        return game.Data.IAPStoreData.LastTimePromoWasProposed;
                    })
                  .Checked(inYears)
                  .NewGameFrom([](const LiveGame&, const NewGameSetup& setup) { return setup.Now; }));
        // The cards of an opened chest still to be turned; older files have none.
        visit(Made<LiveGame>(
                  "UnclaimedRewardCards", &File::UnclaimedRewardCards,
                  [](LiveGame& game, std::vector<RewardCardSaveData>& cards) {
                      cards = RewardCardSaveData::FromChest(game.Data.ChestData);
                  },
                  [](LiveGame& game, const std::vector<RewardCardSaveData>& cards) {
                      RewardCardSaveData::ToChest(cards, game.Data, game.Data.ChestData);
                  })
                  .MayBeAbsent());
        // The cards a resolved adventure owes until they are claimed; older files have none.
        visit(Field("UnclaimedAdventureCards", &File::UnclaimedAdventureCards,
                    [](const LiveGame& game) -> int& {
                        return game.Heroes.MainHeroData.UnclaimedAdventureCards;
                    })
                  .MayBeAbsent()
                  .Checked([](const auto& at, int& cards) {
                      // An adventure owes the cards of a win or of a loss; any other count is no outcome.
                      if (cards != 0 && cards != MainHeroData::AdventureCardsForWin &&
                          cards != MainHeroData::AdventureCardsForLoss) {
                          at.Add(SaveCorrections::Text(std::int64_t{cards}) + " is not " +
                                 SaveCorrections::Text(std::int64_t{MainHeroData::AdventureCardsForLoss}) +
                                 " or " +
                                 SaveCorrections::Text(std::int64_t{MainHeroData::AdventureCardsForWin}) +
                                 "; set to 0");
                          cards = 0;
                      }
                  })
                  .NewGame(0));
        visit(Field("TownsFounded", &File::TownsFounded,
                    [](const LiveGame& game) -> int& { return game.Data.NewTownData.TownsFounded; })
                  .MayBeAbsent()
                  .Checked([](const auto& at, int& towns) { at.Clamp(towns, 0, SaveRules::IntMax); })
                  .NewGame(0));
        // No more than every town founded at the last player level adds: nothing before the first.
        visit(Field("TownBonus", &File::TownBonus,
                    [](const LiveGame& game) -> double& { return game.Data.NewTownData.TownBonus; })
                  .MayBeAbsent()
                  .Checked([](const auto& at, double& bonus) {
                      const DataProvider& data = at.Game.Data;
                      const double most = static_cast<double>(at.Saved.TownsFounded) *
                                          data.NewTownData.BonusForLevel(data.PlayerData.LastLevel());
                      at.Clamp(bonus, 0.0, std::isfinite(most) ? most : SaveRules::AmountMax);
                  })
                  .NewGame(0.0));
    }
};
