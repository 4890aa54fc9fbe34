/*
 * Supplies the shared setup for tests that save game state: a small catalogue built in code, a
 * storage that can be told to fail, and a gtest fixture joining them. SetUp installs a fake clock
 * and a file storage in the Services globals, then builds a manager over the fixture's catalogue.
 * Tests change catalogue records directly or through Scramble, call SaveNow, and look at the
 * temporary folder. Services and TickManager::TickTime are shared by the whole process, so
 * TearDown has to put them back, once the manager and its writer are gone.
 */
#pragma once

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "core/TickManager.h"
#include "engine/FakeClock.h"
#include "engine/FileStorage.h"
#include "engine/Services.h"
#include "persistence/PersistencyManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The three catalogue holders, built in code: nine generators (the new game opens 0 and 8) and a
// few of every other record, with ids that differ from positions.
struct TestCatalogue {
    DataProvider Data;
    StoriesDataProvider Stories;
    HeroesDataProvider Heroes;

    // Empty holders, for a catalogue loader to fill.
    struct Empty {};
    // The tag picks this overload, so the three holders stay as their default constructors leave
    // them and none of the records below are added.
    explicit TestCatalogue(Empty) {}

    TestCatalogue() {
        for (int i = 0; i < 9; ++i) {
            GeneratorData generator;
            // IDs run from 10 to 18 at positions 0 to 8, so code that takes an ID for an index
            // lands on no generator at all.
            generator.ID = 10 + i;
            generator.StoredResources = {0.0, 0.0};
            for (int tier = 0; tier < 20; ++tier) {
                generator.LevelsForTier.push_back(10 * tier);
            }
            generator.TicksForTierUpgrade = 100;
            generator.TicksRequiredToGenerate = 1000;
            Data.GeneratorsData.push_back(generator);
        }
        // 21 prices against 20 entries in LevelsForTier: Scramble takes min(20, 21 - 1) = 20 as
        // the last tier, so neither list cuts the other short.
        Data.PremiumCurrencyData.PointBuyGemsCost = std::vector<double>(21, 5.0);
        // The four level lists run in parallel and need the same length; Scramble takes the number
        // of rows from LevelUpTresholds alone. Thresholds go from 100 to 3000.
        for (int level = 0; level < 30; ++level) {
            Data.PlayerData.LevelUpTresholds.push_back(100.0 * (level + 1));
            Data.PlayerData.LevelUpTexts.push_back("level " + std::to_string(level));
            Data.PlayerData.LevelUpImage.push_back("art/level");
            Data.PlayerData.NextGoalText.push_back("goal " + std::to_string(level));
        }
        for (int i = 0; i < 3; ++i) {
            CharacterTypeData character;
            // Here the ID equals the position, as it does for achievements and hero teams below.
            character.ID = i;
            Data.CharacterTypesData.push_back(character);
            QuestUnitData unit;
            unit.ID = 20 + i;
            Data.QuestUnitsData.push_back(unit);
            AchivementData achivement;
            achivement.ID = i;
            achivement.Goal = {10.0, 100.0, 1000.0, 10000.0, 100000.0};
            achivement.Reward = {1.0, 2.0, 3.0, 4.0, 5.0};
            Data.AchivementsData.push_back(achivement);
            HeroData hero;
            hero.ID = 30 + i;
            // Starting levels 1, 2 and 3 differ, so each hero has its own lower bound when
            // Scramble picks a level.
            hero.StartingLevel = 1 + i;
            hero.MaxLevel = 40;
            Heroes.HeroesData.push_back(hero);
            AdventureData adventure;
            // An adventure's ID is its position plus one, the same counting from 1 that Scramble
            // uses for MainHeroData.CurrentAdventure.
            adventure.ID = 1 + i;
            Heroes.AdventuresData.push_back(adventure);
        }
        for (int id = 1; id <= 2; ++id) {
            QuestData quest;
            // Quest IDs start at 1 because Scramble writes LoadedQuestId 0 for a unit without a
            // quest.
            quest.ID = id;
            Data.QuestsData.push_back(quest);
        }
        for (int i = 0; i < 2; ++i) {
            UpgradesData upgrade;
            upgrade.ID = 40 + i;
            upgrade.MaxLevel = 5 + 3 * i;
            Data.UpgradesData.push_back(upgrade);
            StoryData story;
            story.StoryID = 50 + i;
            Stories.StoriesData.push_back(story);
            HeroTeamData team;
            team.ID = i;
            Heroes.HeroTeamsData.push_back(team);
        }
    }
    // After Scramble, quest units, teams and adventures can point into this object's own vectors.
    // A memberwise copy would still point into the source, so copying is ruled out.
    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    // A value of its own for a field, folded into the field's range so the loader keeps it.
    static int Pick(int value, int least, int most) {
        // Example: Pick(201, 0, 20) gives 201 % 21 = 12. A range of one value, or a reversed one,
        // yields `least` and never reaches the modulo, which could otherwise divide by zero.
        // `value` must not be negative, or the result can fall below `least`.
        return most <= least ? least : least + value % (most - least + 1);
    }

    // Sets every live field to a value of its own within what the catalogue allows, so a field
    // copied into the wrong place shows.
    void Scramble(int seed) {
        // Raising the seed by one shifts the pattern by one record: with modulo 2, seed 1 sets
        // records 1, 3, 5 and seed 2 sets 0, 2, 4.
        const auto flag = [seed](int i, int modulo) { return (i + seed) % modulo == 0; };
        const int pricedTiers = static_cast<int>(Data.PremiumCurrencyData.PointBuyGemsCost.size());
        for (int i = 0; i < static_cast<int>(Data.GeneratorsData.size()); ++i) {
            GeneratorData& generator = Data.GeneratorsData[i];
            // A tier needs both a level entry and a price. With an empty price list this becomes
            // -1, Pick then returns tier 0, and the test below keeps BeingUpgraded false.
            const int lastTier = std::min(static_cast<int>(generator.LevelsForTier.size()), pricedTiers - 1);
            generator.CurrentLevel = seed + 100 + i;
            generator.CurrentTier = Pick(seed + 200 + i, 0, lastTier);
            // The last tier has no next one, so a generator there is never marked as being
            // upgraded.
            generator.BeingUpgraded = flag(i, 4) && generator.CurrentTier < lastTier;
            // The limit grows with the tier. For seed 1 and generator 0 the tier is 12, the limit
            // 100 * 13 = 1300, and the ticks 301. CurrentTier must therefore be set first.
            generator.CurrentUpgradeTicks =
                Pick(seed + 300 + i, 0, generator.TicksForTierUpgrade * (generator.CurrentTier + 1));
            for (std::size_t resource = 0; resource < generator.StoredResources.size(); ++resource) {
                // Quarters are exact in binary, so a test can compare the values with ==. Seed 1
                // gives generator 0 the amounts 1.25 and 1.5.
                generator.StoredResources[resource] = seed + i + 0.25 * static_cast<double>(resource + 1);
            }
            generator.CurrentGenerateTicks = Pick(seed + 400 + i, 0, generator.TicksRequiredToGenerate);
            // Different divisors keep the two flags apart: seed 1 makes 1, 3, 5, 7 active but 2,
            // 5, 8 unlocked, so a swap of the two shows.
            generator.Active = flag(i, 2);
            generator.Unlocked = flag(i, 3);
        }
        for (int i = 0; i < static_cast<int>(Data.CharacterTypesData.size()); ++i) {
            Data.CharacterTypesData[i].Unlocked = flag(i, 2);
            Data.CharacterTypesData[i].UnlockPoints = Pick(seed + 500 + i, 0, 10);
        }
        for (int i = 0; i < static_cast<int>(Data.QuestUnitsData.size()); ++i) {
            QuestUnitData& unit = Data.QuestUnitsData[i];
            unit.Unlocked = flag(i, 2);
            // A unit on a quest has ticks; an idle one has none.
            const bool onQuest = !Data.QuestsData.empty() && !flag(i, 3);
            // The pointer, the loaded ID and the ticks must agree. With seed 1, unit 0 gets quest
            // ID 2, unit 1 gets quest ID 1 and unit 2 is idle. Adding to QuestsData afterwards
            // could move the quests and leave these pointers dangling.
            unit.CurrentQuest =
                onQuest ? &Data.QuestsData[static_cast<std::size_t>(seed + i) % Data.QuestsData.size()]
                        : nullptr;
            unit.LoadedQuestId = onQuest ? unit.CurrentQuest->ID : 0;
            unit.CurrentQuestTicks = onQuest ? seed + 600 + i : 0;
        }
        for (int i = 0; i < static_cast<int>(Stories.StoriesData.size()); ++i) {
            Stories.StoriesData[i].Finished = flag(i, 2);
            // Shifted by one record, this is the opposite of Finished for every story, so mixing
            // up the two flags cannot go unnoticed.
            Stories.StoriesData[i].RightChoicePicked = flag(i + 1, 2);
        }
        for (int i = 0; i < static_cast<int>(Data.UpgradesData.size()); ++i) {
            // With seed 1 the two upgrades get 701 % 6 = 5, the maximum itself, and 702 % 9 = 0.
            Data.UpgradesData[i].Level = Pick(seed + 700 + i, 0, Data.UpgradesData[i].MaxLevel);
        }
        for (int i = 0; i < static_cast<int>(Data.AchivementsData.size()); ++i) {
            AchivementData& achivement = Data.AchivementsData[i];
            // An infinite goal has no last step, so its level is not folded. Otherwise the level
            // counts reached goals and may equal Goal.size(): 801 % 6 = 3 for seed 1.
            achivement.Level = achivement.HasInfiniteGoal
                                   ? seed + 800 + i
                                   : Pick(seed + 800 + i, 0, static_cast<int>(achivement.Goal.size()));
            achivement.CurrentPoints = seed + 850.125 + i;
            // One step may wait to be collected.
            achivement.CollectedIndex = std::max(-1, achivement.Level - 1 - (seed + i) % 2);
        }
        const int heroCount = static_cast<int>(Heroes.HeroesData.size());
        for (int i = 0; i < heroCount; ++i) {
            HeroData& hero = Heroes.HeroesData[i];
            hero.CurrentLevel = Pick(seed + 1000 + i, hero.StartingLevel, hero.MaxLevel);
            hero.Unlocked = flag(i, 2);
        }
        const int adventureCount = static_cast<int>(Heroes.AdventuresData.size());
        for (int i = 0; i < static_cast<int>(Heroes.HeroTeamsData.size()); ++i) {
            HeroTeamData& team = Heroes.HeroTeamsData[i];
            // -1 marks an empty position. Filling 0 and 2 but not 1 leaves a gap, so a save that
            // closes up the list is caught. The two heroes are neighbours modulo heroCount and so
            // differ whenever there are at least two.
            team.AssignedHeroes.assign(team.PositionsTypes.size(), -1);
            if (heroCount > 1 && team.AssignedHeroes.size() > 2) {
                team.AssignedHeroes[0] = Heroes.HeroesData[(seed + i) % heroCount].ID;
                team.AssignedHeroes[2] = Heroes.HeroesData[(seed + i + 1) % heroCount].ID;
            }
            team.CurrentAdventureID =
                adventureCount > 0 ? Heroes.AdventuresData[(seed + i) % adventureCount].ID : -1;
        }
        const int teamCount = static_cast<int>(Heroes.HeroTeamsData.size());
        for (int i = 0; i < adventureCount; ++i) {
            Heroes.AdventuresData[i].CurrentAdventureTime = seed + 1300 + i;
            // These IDs are set on their own and need not mirror the teams' CurrentAdventureID:
            // with seed 1, adventure 1 names team 1, while that team names adventure 3.
            Heroes.AdventuresData[i].TeamOnAdventureID =
                teamCount > 0 ? Heroes.HeroTeamsData[(seed + i) % teamCount].ID : -1;
        }
        for (std::size_t resource = 0; resource < Data.EconomyData.Resources.size(); ++resource) {
            Data.EconomyData.Resources[resource] = seed + 0.5 + static_cast<double>(resource);
        }
        const int levelRows = static_cast<int>(Data.PlayerData.LevelUpTresholds.size());
        // Level is a row index, hence levelRows - 1: with 30 rows and seed 1 it is 1401 % 30 = 21.
        Data.PlayerData.Level = Pick(seed + 1400, 0, levelRows - 1);
        Data.PlayerData.Exp = seed + 1450.75;
        // The timestamps in this function differ in their last digits, so one stored in another's
        // field, or rounded, shows.
        Data.VideoData.LastVideoRevardTimestamp = DateTime{seed + 1'500'000'000'000'001LL};
        Data.VideoData.LastVideoRevardTimestampChest = DateTime{seed + 1'500'000'000'000'002LL};
        Data.VideoData.LastVideoRevardTimestampSkipTime = DateTime{seed + 1'500'000'000'000'003LL};
        Data.VideoData.AchivementVideoConsumed = std::vector<bool>(20, false);
        // Exactly one of the 20 flags is set, and its position follows the seed, so a shifted
        // array is visible.
        Data.VideoData.AchivementVideoConsumed[seed % 20] = true;
        Data.GameData.ConsentGiven = flag(0, 2);
        Data.GameData.RateMeVisited = flag(1, 2);
        Data.GameData.DailyRewardIndex = Pick(seed + 1600, 0, 20);
        Data.GameData.LastDailyRewardCollectedTimestamp = DateTime{seed + 1'600'000'000'000'004LL};
        Data.IAPStoreData.CardsChests = {seed + 1700, seed + 1701, seed + 1702};
        Data.IAPStoreData.LastTimePromoWasProposed = DateTime{seed + 1'700'000'000'000'005LL};
        Data.IAPStoreData.PromoDisplayed = flag(0, 2);
        // The upper bound is one past the last adventure, a state in which none is left to run.
        // With three adventures, seed 3 gives 1 + 1803 % 4 = 4, so AdventureRunning stays false
        // although its flag is true.
        Heroes.MainHeroData.CurrentAdventure = Pick(seed + 1800, 1, adventureCount + 1);
        Heroes.MainHeroData.AdventureRunning =
            flag(1, 2) && Heroes.MainHeroData.CurrentAdventure <= adventureCount;
        // A running adventure has a team on it.
        if (Heroes.MainHeroData.AdventureRunning && teamCount > 0) {
            // CurrentAdventure counts from 1, so position 0 is adventure 1. The link is set from
            // both ends, team to adventure and back.
            AdventureData& running = Heroes.AdventuresData[Heroes.MainHeroData.CurrentAdventure - 1];
            running.TeamOnAdventure = &Heroes.HeroTeamsData[0];
            Heroes.HeroTeamsData[0].CurrentAdventure = &running;
        }
        Heroes.MainHeroData.CostToSkipAdventure = seed + 1900;
        Heroes.MainHeroData.VideoTimeSkipUsed = flag(0, 2);
    }
};

// The real data folder, with writes or renames made to fail on demand (a full disk, a folder
// that refuses changes).
class FaultyStorage final : public IStorage {
public:
    explicit FaultyStorage(std::string folder) : _files(std::move(folder)) {}

    // Stops both Write and Replace. It can be switched during a test, so that good saves come
    // before the failing one.
    bool FailWrites = false;
    // Concerns direct Rename calls; Replace looks at FailWrites alone.
    bool FailRenames = false;

    std::string Folder() const override { return _files.Folder(); }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        return _files.Read(name, maxBytes);
    }
    bool Write(const std::string& name, const std::string& content) override {
        // A refused call never reaches the real storage, so the files already in the folder stay
        // as they were.
        return !FailWrites && _files.Write(name, content);
    }
    bool Exists(const std::string& name) const override { return _files.Exists(name); }
    bool Delete(const std::string& name) override { return _files.Delete(name); }
    bool Rename(const std::string& from, const std::string& to) override {
        return !FailRenames && _files.Rename(from, to);
    }
    bool Replace(const std::string& name, const std::string& content, const std::string& previousName,
                 std::string& problem) override {
        if (FailWrites) {
            problem = "no space left on the test's device";
            return false;
        }
        return _files.Replace(name, content, previousName, problem);
    }

private:
    FileStorage _files;
};

// A temporary data folder as the storage, a fake clock, a catalogue and a persistency manager
// over it, with a tick of one second.
class SaveTest : public ::testing::Test {
protected:
    // A fixed date keeps saved timestamps independent of the machine's clock.
    static inline const DateTime Start = DateTime::FromUtcCalendar(2026, 3, 1, 12, 0, 0);

    void SetUp() override {
        Services::Logger().SetEcho(false);
        auto clock = std::make_unique<FakeClock>(Start);
        // The plain pointer is taken before the move, because Services owns the clock from then
        // on.
        _clock = clock.get();
        Services::SetClock(std::move(clock));
        // The storage has to be in place before MakeManager, since building a manager already
        // clears a leftover temporary file from the folder.
        UseStorage(std::make_unique<FileStorage>(_folder.String()));
        _savedTickTime = TickManager::TickTime;
        TickManager::TickTime = 1.0f;
        _manager = MakeManager(_catalogue);
    }
    void TearDown() override {
        // Its writer finishes before the temporary folder stops being the storage.
        _manager.reset();
        TickManager::TickTime = _savedTickTime;
        Services::Reset();
    }

    // Also works after SetUp: the manager built there sends its next save through the storage
    // installed here.
    void UseStorage(std::unique_ptr<IStorage> storage) { Services::SetStorage(std::move(storage)); }
    FaultyStorage& UseFaultyStorage() {
        auto storage = std::make_unique<FaultyStorage>(_folder.String());
        FaultyStorage& faulty = *storage;
        UseStorage(std::move(storage));
        return faulty;
    }

    // Saves and waits for the writer: true when this save reached the disk.
    static bool SaveNow(PersistencyManager& manager, DateTime date) {
        manager.SaveGame(date);
        manager.WaitForSaving();
        // The date tells this save's report from an earlier one's, and the stage rules out a
        // failed write. Give each call a date of its own, or an older success may pass for the new
        // one.
        const auto& finished = manager.LastFinishedSave();
        return finished && finished->Date == date && finished->Stage == SaveStage::Written;
    }

    static std::unique_ptr<PersistencyManager> MakeManager(TestCatalogue& catalogue) {
        auto manager = std::make_unique<PersistencyManager>();
        // The manager goes on reading these holders at each save, so the catalogue must outlive
        // it.
        manager->Init(catalogue.Data, catalogue.Stories, catalogue.Heroes);
        return manager;
    }

    FakeClock& Clock() { return *_clock; }
    PersistencyManager& Manager() { return *_manager; }
    TestCatalogue& Catalogue() { return _catalogue; }
    const TempFolder& Folder() const { return _folder; }

private:
    TempFolder _folder;
    FakeClock* _clock = nullptr;
    float _savedTickTime = 0.0f;
    TestCatalogue _catalogue;
    // Declared last, hence destroyed first, before the catalogue it reads and the folder it writes
    // to.
    std::unique_ptr<PersistencyManager> _manager;
};
