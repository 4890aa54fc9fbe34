#include "persistence/LoadJson.h"

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "engine/Services.h"
#include "persistence/SaveFileRepair.h"
#include "persistence/SaveFileStore.h"

#include <algorithm>

namespace {

// Element i of a saved array belongs to element i of the catalogue array. A file from a larger
// catalogue holds elements with no record to go to; those are skipped.
template <class Record, class Saved>
void LoadByPosition(std::vector<Record>& records, const std::vector<Saved>& saved, const LoadJson& loader,
                    void (LoadJson::*copy)(Record&, const Saved&) const) {
    const std::size_t count = std::min(records.size(), saved.size());
    for (std::size_t i = 0; i < count; ++i) {
        (loader.*copy)(records[i], saved[i]);
    }
}

// Per-resource arrays keep the record's own length: only the entries both have are copied.
void CopyEntries(std::vector<double>& target, const std::vector<double>& source) {
    const std::size_t count = std::min(target.size(), source.size());
    std::copy_n(source.begin(), count, target.begin());
}

} // namespace

void LoadJson::Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
                    HeroesDataProvider& heroesDataProvider, SaveFileStore& files) {
    _dataProvider = &dataProvider;
    _storiesDataProvider = &storiesDataProvider;
    _heroesDataProvider = &heroesDataProvider;
    _files = &files;
}

bool LoadJson::SaveFileExists() const {
    return _files->Exists();
}

bool LoadJson::LoadGame() {
    auto file = _files->Load();
    if (!file) {
        return false;
    }
    // Only what the catalogue and the rules allow reaches the records.
    const SaveFileRepair repair(*_dataProvider, *_storiesDataProvider, *_heroesDataProvider);
    for (const std::string& correction : repair.Repair(*file)) {
        Services::Logger().Warning("Loading the saved game: " + correction);
    }
    Apply(*file);
    return true;
}

void LoadJson::Apply(const MainSaveFile& file) {
    DataProvider& data = *_dataProvider;
    StoriesDataProvider& stories = *_storiesDataProvider;
    HeroesDataProvider& heroes = *_heroesDataProvider;
    LoadByPosition(data.GeneratorsData, file.savedGenerators, *this, &LoadJson::LoadGeneratorData);
    LoadByPosition(data.CharacterTypesData, file.savedCharacters, *this, &LoadJson::LoadCharacterData);
    LoadByPosition(data.QuestUnitsData, file.savedQuestUnits, *this, &LoadJson::LoadQuestUnitData);
    LoadByPosition(stories.StoriesData, file.savedStories, *this, &LoadJson::LoadStoryData);
    LoadByPosition(data.UpgradesData, file.savedUpgrades, *this, &LoadJson::LoadUpgradeData);
    LoadByPosition(data.AchivementsData, file.savedAchviements, *this, &LoadJson::LoadAchivementsData);
    LoadByPosition(heroes.HeroesData, file.savedHeroes, *this, &LoadJson::LoadHeroesData);
    // A hero the file does not hold (one added since it was written) starts at its starting level,
    // whatever the catalogue left in its live field.
    for (std::size_t i = file.savedHeroes.size(); i < heroes.HeroesData.size(); ++i) {
        HeroData& hero = heroes.HeroesData[i];
        hero.CurrentLevel = std::clamp(hero.CurrentLevel, hero.StartingLevel, hero.MaxLevel);
    }
    LoadByPosition(heroes.HeroTeamsData, file.savedTeams, *this, &LoadJson::LoadHeroTeamData);
    LoadByPosition(heroes.AdventuresData, file.savedAdventures, *this, &LoadJson::LoadAdventureData);

    LoadEconomyData(data.EconomyData, file.savedEconomyData);
    LoadPlayerData(data.PlayerData, file.savedPlayerData);
    LoadRewardsData(data.VideoData, file.savedRewardsData);
    SavedDate = file.savedDate;

    data.GameData.ConsentGiven = file.ConsentGiven;
    data.GameData.RateMeVisited = file.RateMeVisited;
    data.GameData.DailyRewardIndex = file.DailyRewardIndex;
    data.GameData.LastDailyRewardCollectedTimestamp = file.LastDailyRewardCollectedTimestamp;
    data.IAPStoreData.CardsChests =
        file.CardsChests.empty() ? std::vector<int>(ChestLevelCount, 0) : file.CardsChests;
    data.IAPStoreData.LastTimePromoWasProposed = file.LastTimePromoWasProposed;
    RewardCardSaveData::ToChest(file.UnclaimedRewardCards, data, data.ChestData);
    heroes.MainHeroData.CurrentAdventure = file.CurrentAdventure;
    heroes.MainHeroData.AdventureRunning = file.AdventureRunning;
    heroes.MainHeroData.UnclaimedAdventureCards = file.UnclaimedAdventureCards;
}

void LoadJson::LoadGeneratorData(GeneratorData& data, const GeneratorSaveData& saved) const {
    data.BeingUpgraded = saved.BeingUpgraded;
    data.CurrentTier = saved.CurrentTier;
    data.CurrentLevel = saved.CurrentLevel;
    data.CurrentUpgradeTicks = saved.CurrentUpgradeTicks;
    data.CurrentGenerateTicks = saved.CurrentGenerateTicks;
    data.Active = saved.Active;
    data.Unlocked = saved.Unlocked;
    CopyEntries(data.StoredResources, saved.StoredResources);
}

void LoadJson::LoadCharacterData(CharacterTypeData& data, const CharacterSaveData& saved) const {
    data.Unlocked = saved.Unlocked;
    data.UnlockPoints = saved.UnlockPoints;
}

void LoadJson::LoadQuestUnitData(QuestUnitData& data, const QuestUnitSaveData& saved) const {
    data.Unlocked = saved.Unlocked;
    data.LoadedQuestId = saved.QuestId;
    data.CurrentQuestTicks = saved.CurrentQuestTicks;
}

void LoadJson::LoadStoryData(StoryData& data, const StorySaveData& saved) const {
    data.Finished = saved.Finished;
    data.RightChoicePicked = saved.RightChoicePicked;
}

void LoadJson::LoadUpgradeData(UpgradesData& data, const UpgradeSaveData& saved) const {
    data.Level = saved.Level;
}

void LoadJson::LoadAchivementsData(AchivementData& data, const AchivementSaveData& saved) const {
    data.Level = saved.Level;
    data.CurrentPoints = saved.CurrentPoints;
    data.CollectedIndex = saved.CollectedIndex;
}

void LoadJson::LoadHeroesData(HeroData& data, const HeroesSaveData& saved) const {
    data.CurrentLevel = saved.Level;
    data.Unlocked = saved.Unlocked;
}

void LoadJson::LoadHeroTeamData(HeroTeamData& data, const HeroTeamSaveData& saved) const {
    data.AssignedHeroes = saved.AssignedHeroes;
    data.CurrentAdventureID = saved.CurrentAdventureID;
}

void LoadJson::LoadAdventureData(AdventureData& data, const AdventureSaveData& saved) const {
    data.CurrentAdventureTime = saved.CurrentAdventureTime;
    data.TeamOnAdventureID = saved.TeamOnAdventureID;
}

void LoadJson::LoadEconomyData(EconomyData& data, const EconomySaveData& saved) const {
    CopyEntries(data.Resources, saved.Resources);
}

void LoadJson::LoadPlayerData(PlayerData& data, const PlayerSaveData& saved) const {
    data.Level = saved.Level;
    data.Exp = saved.Exp;
}

void LoadJson::LoadRewardsData(VideoData& data, const RewardsSaveData& saved) const {
    data.AchivementVideoConsumed = saved.AchivementVideoConsumed.empty()
                                       ? std::vector<bool>(AchivementVideoSlotCount, false)
                                       : saved.AchivementVideoConsumed;
    data.LastVideoRevardTimestamp = saved.LastVideoRevardTimestamp;
    data.LastVideoRevardTimestampChest = saved.LastVideoRevardTimestampChest;
    data.LastVideoRevardTimestampSkipTime = saved.LastVideoRevardTimestampSkipTime;
}
