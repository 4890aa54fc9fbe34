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
    explicit TestCatalogue(Empty) {}

    TestCatalogue() {
        for (int i = 0; i < 9; ++i) {
            GeneratorData generator;
            generator.ID = 10 + i;
            generator.StoredResources = {0.0, 0.0};
            Data.GeneratorsData.push_back(generator);
        }
        for (int i = 0; i < 3; ++i) {
            CharacterTypeData character;
            character.ID = i;
            Data.CharacterTypesData.push_back(character);
            QuestUnitData unit;
            unit.ID = 20 + i;
            Data.QuestUnitsData.push_back(unit);
            AchivementData achivement;
            achivement.ID = i;
            Data.AchivementsData.push_back(achivement);
            HeroData hero;
            hero.ID = 30 + i;
            hero.StartingLevel = 1 + i;
            Heroes.HeroesData.push_back(hero);
            AdventureData adventure;
            adventure.ID = 1 + i;
            Heroes.AdventuresData.push_back(adventure);
        }
        for (int id = 1; id <= 2; ++id) {
            QuestData quest;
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
    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    // Sets every live field to a value of its own, so a field copied into the wrong place shows.
    void Scramble(int seed) {
        const auto flag = [seed](int i, int modulo) { return (i + seed) % modulo == 0; };
        for (int i = 0; i < static_cast<int>(Data.GeneratorsData.size()); ++i) {
            GeneratorData& generator = Data.GeneratorsData[i];
            generator.BeingUpgraded = flag(i, 4);
            generator.CurrentLevel = seed + 100 + i;
            generator.CurrentTier = seed + 200 + i;
            generator.CurrentUpgradeTicks = seed + 300 + i;
            for (std::size_t resource = 0; resource < generator.StoredResources.size(); ++resource) {
                generator.StoredResources[resource] = seed + i + 0.25 * static_cast<double>(resource + 1);
            }
            generator.CurrentGenerateTicks = seed + 400 + i;
            generator.Active = flag(i, 2);
            generator.Unlocked = flag(i, 3);
        }
        for (int i = 0; i < static_cast<int>(Data.CharacterTypesData.size()); ++i) {
            Data.CharacterTypesData[i].Unlocked = flag(i, 2);
            Data.CharacterTypesData[i].UnlockPoints = seed + 500 + i;
        }
        for (int i = 0; i < static_cast<int>(Data.QuestUnitsData.size()); ++i) {
            Data.QuestUnitsData[i].Unlocked = flag(i, 2);
            Data.QuestUnitsData[i].CurrentQuestTicks = seed + 600 + i;
            Data.QuestUnitsData[i].LoadedQuestId = seed + 650 + i;
        }
        for (int i = 0; i < static_cast<int>(Stories.StoriesData.size()); ++i) {
            Stories.StoriesData[i].Finished = flag(i, 2);
            Stories.StoriesData[i].RightChoicePicked = flag(i + 1, 2);
        }
        for (int i = 0; i < static_cast<int>(Data.UpgradesData.size()); ++i) {
            Data.UpgradesData[i].Level = seed + 700 + i;
        }
        for (int i = 0; i < static_cast<int>(Data.AchivementsData.size()); ++i) {
            Data.AchivementsData[i].Level = seed + 800 + i;
            Data.AchivementsData[i].CurrentPoints = seed + 850.125 + i;
            Data.AchivementsData[i].CollectedIndex = seed + 900 + i;
        }
        for (int i = 0; i < static_cast<int>(Heroes.HeroesData.size()); ++i) {
            Heroes.HeroesData[i].CurrentLevel = seed + 1000 + i;
            Heroes.HeroesData[i].Unlocked = flag(i, 2);
        }
        for (int i = 0; i < static_cast<int>(Heroes.HeroTeamsData.size()); ++i) {
            Heroes.HeroTeamsData[i].AssignedHeroes = {seed + 1100 + i, -1, seed + 1150 + i};
            Heroes.HeroTeamsData[i].CurrentAdventureID = seed + 1200 + i;
        }
        for (int i = 0; i < static_cast<int>(Heroes.AdventuresData.size()); ++i) {
            Heroes.AdventuresData[i].CurrentAdventureTime = seed + 1300 + i;
            Heroes.AdventuresData[i].TeamOnAdventureID = seed + 1350 + i;
        }
        for (std::size_t resource = 0; resource < Data.EconomyData.Resources.size(); ++resource) {
            Data.EconomyData.Resources[resource] = seed + 0.5 + static_cast<double>(resource);
        }
        Data.PlayerData.Level = seed + 1400;
        Data.PlayerData.Exp = seed + 1450.75;
        Data.VideoData.LastVideoRevardTimestamp = DateTime{seed + 1'500'000'000'000'001LL};
        Data.VideoData.LastVideoRevardTimestampChest = DateTime{seed + 1'500'000'000'000'002LL};
        Data.VideoData.LastVideoRevardTimestampSkipTime = DateTime{seed + 1'500'000'000'000'003LL};
        Data.VideoData.AchivementVideoConsumed = std::vector<bool>(20, false);
        Data.VideoData.AchivementVideoConsumed[seed % 20] = true;
        Data.GameData.ConsentGiven = flag(0, 2);
        Data.GameData.RateMeVisited = flag(1, 2);
        Data.GameData.DailyRewardIndex = seed + 1600;
        Data.GameData.LastDailyRewardCollectedTimestamp = DateTime{seed + 1'600'000'000'000'004LL};
        Data.IAPStoreData.CardsChests = {seed + 1700, seed + 1701, seed + 1702};
        Data.IAPStoreData.LastTimePromoWasProposed = DateTime{seed + 1'700'000'000'000'005LL};
        Data.IAPStoreData.PromoDisplayed = flag(0, 2);
        Heroes.MainHeroData.CurrentAdventure = seed + 1800;
        Heroes.MainHeroData.AdventureRunning = flag(1, 2);
        Heroes.MainHeroData.CostToSkipAdventure = seed + 1900;
        Heroes.MainHeroData.VideoTimeSkipUsed = flag(0, 2);
    }
};

// The real data folder, with writes or renames made to fail on demand (a full disk, a folder
// that refuses changes).
class FaultyStorage final : public IStorage {
public:
    explicit FaultyStorage(std::string folder) : _files(std::move(folder)) {}

    bool FailWrites = false;
    bool FailRenames = false;

    std::string Folder() const override { return _files.Folder(); }
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const override {
        return _files.Read(name, maxBytes);
    }
    bool Write(const std::string& name, const std::string& content) override {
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
    static inline const DateTime Start = DateTime::FromUtcCalendar(2026, 3, 1, 12, 0, 0);

    void SetUp() override {
        Services::Logger().SetEcho(false);
        auto clock = std::make_unique<FakeClock>(Start);
        _clock = clock.get();
        Services::SetClock(std::move(clock));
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
        const auto& finished = manager.LastFinishedSave();
        return finished && finished->Date == date && finished->Stage == SaveStage::Written;
    }

    static std::unique_ptr<PersistencyManager> MakeManager(TestCatalogue& catalogue) {
        auto manager = std::make_unique<PersistencyManager>();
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
    std::unique_ptr<PersistencyManager> _manager;
};
