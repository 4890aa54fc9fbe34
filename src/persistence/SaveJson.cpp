#include "persistence/SaveJson.h"

#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "persistence/SaveWriter.h"

void SaveJson::Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
                    HeroesDataProvider& heroesDataProvider, SaveWriter& writer) {
    _dataProvider = &dataProvider;
    _storiesDataProvider = &storiesDataProvider;
    _heroesDataProvider = &heroesDataProvider;
    _writer = &writer;
}

void SaveJson::SaveGame(DateTime date) {
    _writer->Submit(CreateSaveFile(date), date);
}

MainSaveFile SaveJson::CreateSaveFile(DateTime date) const {
    const DataProvider& data = *_dataProvider;
    const StoriesDataProvider& stories = *_storiesDataProvider;
    const HeroesDataProvider& heroes = *_heroesDataProvider;

    MainSaveFile file;
    file.savedGenerators.resize(data.GeneratorsData.size());
    file.savedCharacters.resize(data.CharacterTypesData.size());
    file.savedQuestUnits.resize(data.QuestUnitsData.size());
    file.savedStories.resize(stories.StoriesData.size());
    file.savedUpgrades.resize(data.UpgradesData.size());
    file.savedHeroes.resize(heroes.HeroesData.size());
    file.savedTeams.resize(heroes.HeroTeamsData.size());
    file.savedAchviements.resize(data.AchivementsData.size());
    file.savedAdventures.resize(heroes.AdventuresData.size());

    for (std::size_t i = 0; i < data.GeneratorsData.size(); ++i) {
        SaveGeneratorData(static_cast<int>(i), data.GeneratorsData[i], file);
    }
    for (std::size_t i = 0; i < data.CharacterTypesData.size(); ++i) {
        SaveCharacterData(static_cast<int>(i), data.CharacterTypesData[i], file);
    }
    for (std::size_t i = 0; i < data.QuestUnitsData.size(); ++i) {
        SaveQuestUnitData(static_cast<int>(i), data.QuestUnitsData[i], file);
    }
    for (std::size_t i = 0; i < data.UpgradesData.size(); ++i) {
        SaveUpgradeData(static_cast<int>(i), data.UpgradesData[i], file);
    }
    for (std::size_t i = 0; i < data.AchivementsData.size(); ++i) {
        SaveAchivementData(static_cast<int>(i), data.AchivementsData[i], file);
    }
    for (std::size_t i = 0; i < stories.StoriesData.size(); ++i) {
        SaveStoryData(static_cast<int>(i), stories.StoriesData[i], file);
    }
    for (std::size_t i = 0; i < heroes.HeroesData.size(); ++i) {
        SaveHeroData(static_cast<int>(i), heroes.HeroesData[i], file);
    }
    for (std::size_t i = 0; i < heroes.HeroTeamsData.size(); ++i) {
        SaveHeroTeamData(static_cast<int>(i), heroes.HeroTeamsData[i], file);
    }
    for (std::size_t i = 0; i < heroes.AdventuresData.size(); ++i) {
        SaveAdventureData(static_cast<int>(i), heroes.AdventuresData[i], file);
    }

    SaveEconomyData(data.EconomyData, file);
    SavePlayerData(data.PlayerData, file);
    SaveRewardsData(data.VideoData, file);
    file.savedDate = date;

    file.ConsentGiven = data.GameData.ConsentGiven;
    file.RateMeVisited = data.GameData.RateMeVisited;
    file.DailyRewardIndex = data.GameData.DailyRewardIndex;
    file.LastDailyRewardCollectedTimestamp = data.GameData.LastDailyRewardCollectedTimestamp;
    file.CardsChests = data.IAPStoreData.CardsChests;
    file.LastTimePromoWasProposed = data.IAPStoreData.LastTimePromoWasProposed;
    file.UnclaimedRewardCards = RewardCardSaveData::FromChest(data.ChestData);
    file.CurrentAdventure = heroes.MainHeroData.CurrentAdventure;
    file.AdventureRunning = heroes.MainHeroData.AdventureRunning;
    file.AdventureRewardToCollect = false;
    file.UnclaimedAdventureCards = heroes.MainHeroData.UnclaimedAdventureCards;
    return file;
}

void SaveJson::SaveGeneratorData(int index, const GeneratorData& data, MainSaveFile& file) const {
    GeneratorSaveData& saved = file.savedGenerators[index];
    saved.Active = data.Active;
    saved.Unlocked = data.Unlocked;
    saved.BeingUpgraded = data.BeingUpgraded;
    saved.CurrentGenerateTicks = data.CurrentGenerateTicks;
    saved.CurrentUpgradeTicks = data.CurrentUpgradeTicks;
    saved.CurrentLevel = data.CurrentLevel;
    saved.CurrentTier = data.CurrentTier;
    saved.StoredResources = data.StoredResources;
}

void SaveJson::SaveCharacterData(int index, const CharacterTypeData& data, MainSaveFile& file) const {
    CharacterSaveData& saved = file.savedCharacters[index];
    saved.Unlocked = data.Unlocked;
    saved.UnlockPoints = data.UnlockPoints;
}

void SaveJson::SaveQuestUnitData(int index, const QuestUnitData& data, MainSaveFile& file) const {
    QuestUnitSaveData& saved = file.savedQuestUnits[index];
    saved.Unlocked = data.Unlocked;
    saved.CurrentQuestTicks = data.CurrentQuestTicks;
    if (data.IsOnQuest()) {
        saved.QuestId = data.CurrentQuest->ID;
    }
}

void SaveJson::SaveUpgradeData(int index, const UpgradesData& data, MainSaveFile& file) const {
    file.savedUpgrades[index].Level = data.Level;
}

void SaveJson::SaveAchivementData(int index, const AchivementData& data, MainSaveFile& file) const {
    AchivementSaveData& saved = file.savedAchviements[index];
    saved.Level = data.Level;
    saved.CurrentPoints = data.CurrentPoints;
    saved.CollectedIndex = data.CollectedIndex;
}

void SaveJson::SaveStoryData(int index, const StoryData& data, MainSaveFile& file) const {
    StorySaveData& saved = file.savedStories[index];
    saved.Finished = data.Finished;
    saved.RightChoicePicked = data.RightChoicePicked;
}

void SaveJson::SaveHeroData(int index, const HeroData& data, MainSaveFile& file) const {
    HeroesSaveData& saved = file.savedHeroes[index];
    saved.Level = data.CurrentLevel;
    saved.Unlocked = data.Unlocked;
}

void SaveJson::SaveHeroTeamData(int index, const HeroTeamData& data, MainSaveFile& file) const {
    HeroTeamSaveData& saved = file.savedTeams[index];
    saved.AssignedHeroes = data.AssignedHeroes;
    saved.CurrentAdventureID = data.CurrentAdventure != nullptr ? data.CurrentAdventure->ID : -1;
}

void SaveJson::SaveAdventureData(int index, const AdventureData& data, MainSaveFile& file) const {
    AdventureSaveData& saved = file.savedAdventures[index];
    saved.CurrentAdventureTime = data.CurrentAdventureTime;
    saved.TeamOnAdventureID = data.TeamOnAdventure != nullptr ? data.TeamOnAdventure->ID : -1;
}

void SaveJson::SaveEconomyData(const EconomyData& data, MainSaveFile& file) const {
    file.savedEconomyData.Resources = data.Resources;
}

void SaveJson::SavePlayerData(const PlayerData& data, MainSaveFile& file) const {
    file.savedPlayerData.Level = data.Level;
    file.savedPlayerData.Exp = data.Exp;
}

void SaveJson::SaveRewardsData(const VideoData& data, MainSaveFile& file) const {
    RewardsSaveData& saved = file.savedRewardsData;
    saved.AchivementVideoConsumed = data.AchivementVideoConsumed;
    saved.LastVideoRevardTimestamp = data.LastVideoRevardTimestamp;
    saved.LastVideoRevardTimestampChest = data.LastVideoRevardTimestampChest;
    saved.LastVideoRevardTimestampSkipTime = data.LastVideoRevardTimestampSkipTime;
}
