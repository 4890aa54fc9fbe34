#include "persistence/PersistencyManager.h"

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "persistence/TimeAwayCalcualtor.h"

#include <algorithm>

namespace {

constexpr int UnlockPointsForAll = 10;

// Set an entry of a per-resource or per-level array, when the array has it.
template <class Value> void SetEntry(std::vector<Value>& values, std::size_t index, Value value) {
    if (index < values.size()) {
        values[index] = value;
    }
}

} // namespace

void PersistencyManager::Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
                              HeroesDataProvider& heroesDataProvider) {
    _dataProvider = &dataProvider;
    _storiesDataProvider = &storiesDataProvider;
    _heroesDataProvider = &heroesDataProvider;
    _files.RemoveLeftovers();
    if (!_writer) {
        _writer = SaveWriter::ForThisPlatform(_files);
    }
    saveManager.Init(dataProvider, storiesDataProvider, heroesDataProvider, *_writer);
    loadManager.Init(dataProvider, storiesDataProvider, heroesDataProvider, _files);
}

bool PersistencyManager::LoadGame() {
    return loadManager.LoadGame();
}

PersistencyManager::~PersistencyManager() {
    // Joins the writer's thread after it wrote what waits.
    _writer.reset();
}

void PersistencyManager::SaveGame(DateTime date) {
    saveManager.SaveGame(date);
}

bool PersistencyManager::WaitForSaving() {
    auto& log = Services::Logger();
    bool finished = _writer->WaitUntilIdle(SlowSaveAfter);
    if (!finished) {
        log.Warning("Saving is slow: still writing to " + Services::Storage().Folder() + " after " +
                    std::to_string(SlowSaveAfter.count()) + " ms; waiting up to " +
                    std::to_string(SaveWaitLimit.count()) + " ms");
        finished = _writer->WaitUntilIdle(SaveWaitLimit - SlowSaveAfter);
        if (!finished) {
            log.Error("Saving did not finish within " + std::to_string(SaveWaitLimit.count()) +
                      " ms; the game goes on and the write finishes in the background");
        }
    }
    CollectFinished();
    return finished;
}

void PersistencyManager::Update(float) {
    // A writer without a thread writes between the frame's other work; a threaded one only
    // hands over what it finished.
    if (_writer) {
        _writer->Pump();
        CollectFinished();
    }
}

void PersistencyManager::CollectFinished() {
    if (auto finished = _writer->TakeFinished()) {
        _lastFinished = std::move(finished);
    }
}

std::optional<DateTime> PersistencyManager::LoadedSaveDate() const {
    if (loadManager.SavedDate == DateTime::MinValue()) {
        return std::nullopt;
    }
    return loadManager.SavedDate;
}

bool PersistencyManager::SaveExists() const {
    return loadManager.SaveFileExists();
}

int PersistencyManager::CalculateTimeAway() const {
    const float seconds =
        TimeAwayCalcualtor::CalculateTimeFromDates(loadManager.SavedDate, Services::Clock().Now());
    const float ticks = seconds / TickManager::TickTime;
    // Clamped while still a float: a date long ago is beyond what an int holds.
    if (!(ticks > 0.0f)) {
        return 0;
    }
    if (ticks >= static_cast<float>(MaxTicksAway)) {
        return MaxTicksAway;
    }
    return static_cast<int>(ticks);
}

void PersistencyManager::RestartGame() {
    _writer->DropPending();
    CollectFinished();
    _files.Delete();
    StartNewGame(false, false);
}

void PersistencyManager::StartNewGame(bool testMode, bool unlockedAllCharacters) {
    DataProvider& data = *_dataProvider;
    StoriesDataProvider& stories = *_storiesDataProvider;
    HeroesDataProvider& heroes = *_heroesDataProvider;
    const IClock& clock = Services::Clock();
    const DateTime longAgo = clock.FromLocalCalendar(2019, 1, 1, 0, 0, 0);

    std::fill(data.EconomyData.Resources.begin(), data.EconomyData.Resources.end(), 0.0);
    SetEntry(data.EconomyData.Resources, Ticket, 2.0);

    data.PlayerData.Level = 0;
    data.PlayerData.Exp = 0.0;

    data.VideoData.LastVideoRevardTimestamp = longAgo;
    data.VideoData.LastVideoRevardTimestampChest = longAgo;
    data.VideoData.LastVideoRevardTimestampSkipTime = longAgo;

    data.GameData.LastDailyRewardCollectedTimestamp = longAgo;
    data.GameData.DailyRewardIndex = 0;
    data.GameData.ConsentGiven = false;

    data.IAPStoreData.CardsChests = std::vector<int>(ChestLevelCount, 0);
    data.IAPStoreData.LastTimePromoWasProposed = clock.Now();

    data.VideoData.AchivementVideoConsumed = std::vector<bool>(AchivementVideoSlotCount, false);

    for (QuestUnitData& unit : data.QuestUnitsData) {
        unit.Unlocked = false;
        unit.CurrentQuest = nullptr;
        unit.CurrentQuestTicks = 0;
        unit.LoadedQuestId = 0;
    }
    for (GeneratorData& generator : data.GeneratorsData) {
        std::fill(generator.StoredResources.begin(), generator.StoredResources.end(), 0.0);
        generator.Unlocked = false;
        generator.CurrentLevel = 0;
        generator.CurrentTier = 0;
        generator.Active = false;
        generator.CurrentGenerateTicks = 0;
        generator.CurrentUpgradeTicks = 0;
        generator.BeingUpgraded = false;
    }
    for (CharacterTypeData& character : data.CharacterTypesData) {
        character.Unlocked = false;
        character.UnlockPoints = 0;
    }
    for (StoryData& story : stories.StoriesData) {
        story.Finished = false;
        story.RightChoicePicked = false;
    }
    // The first building and the one at position 8 are open from the start.
    for (const std::size_t position : {std::size_t{0}, std::size_t{8}}) {
        if (position < data.GeneratorsData.size()) {
            data.GeneratorsData[position].Unlocked = true;
        }
    }
    for (UpgradesData& upgrade : data.UpgradesData) {
        upgrade.Level = 0;
    }
    for (AchivementData& achivement : data.AchivementsData) {
        achivement.Level = 0;
        achivement.CurrentPoints = 0.0;
        achivement.CollectedIndex = -1;
    }
    heroes.MainHeroData.AdventureRunning = false;
    heroes.MainHeroData.CurrentAdventure = 1;
    heroes.MainHeroData.UnclaimedAdventureCards = 0;
    for (HeroData& hero : heroes.HeroesData) {
        hero.Unlocked = false;
        hero.CurrentLevel = hero.StartingLevel;
    }
    for (AdventureData& adventure : heroes.AdventuresData) {
        adventure.CurrentAdventureTime = 0;
        adventure.TeamOnAdventure = nullptr;
        adventure.TeamOnAdventureID = -1;
    }
    for (HeroTeamData& team : heroes.HeroTeamsData) {
        team.AssignedHeroes = std::vector<int>(HeroTeamPositionCount, -1);
        team.CurrentAdventure = nullptr;
    }

    if (unlockedAllCharacters) {
        for (CharacterTypeData& character : data.CharacterTypesData) {
            character.Unlocked = true;
            character.UnlockPoints = UnlockPointsForAll;
        }
    }
    if (testMode) {
        SetEntry(data.EconomyData.Resources, Gold, 10000.0);
        SetEntry(data.EconomyData.Resources, Gems, 900.0);
        SetEntry(data.EconomyData.Resources, Bolt, 100.0);
        data.IAPStoreData.CardsChests[0] = 100;
        data.PlayerData.Level = 49;
        for (GeneratorData& generator : data.GeneratorsData) {
            generator.CurrentLevel = 195;
            generator.CurrentTier = 10;
            generator.Unlocked = true;
        }
        for (CharacterTypeData& character : data.CharacterTypesData) {
            character.Unlocked = true;
            character.UnlockPoints = UnlockPointsForAll;
        }
        for (StoryData& story : stories.StoriesData) {
            story.Finished = true;
            story.RightChoicePicked = false;
        }
        for (UpgradesData& upgrade : data.UpgradesData) {
            upgrade.Level = upgrade.MaxLevel;
        }
    }
}
