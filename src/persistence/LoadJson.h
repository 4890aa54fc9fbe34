#pragma once

#include "engine/DateTime.h"
#include "persistence/MainSaveFile.h"

class DataProvider;
class HeroesDataProvider;
class SaveFileStore;
class StoriesDataProvider;
struct AchivementData;
struct AdventureData;
struct CharacterTypeData;
struct EconomyData;
struct GeneratorData;
struct HeroData;
struct HeroTeamData;
struct PlayerData;
struct QuestUnitData;
struct StoryData;
struct UpgradesData;
struct VideoData;

// Reads the save file and copies it into the live fields of the catalogue records, by position.
// A file is parsed whole before anything is copied, so a file that cannot be read changes nothing.
class LoadJson {
public:
    void Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
              HeroesDataProvider& heroesDataProvider, SaveFileStore& files);
    // Whether there is a save (or its backup) to load.
    bool SaveFileExists() const;
    // True when a saved game was copied into the records; false when there was none or none could
    // be read, and the records are then untouched.
    bool LoadGame();

    // When the loaded file was saved; the earliest moment until a file has been loaded.
    DateTime SavedDate = DateTime::MinValue();

private:
    void Apply(const MainSaveFile& file);
    void LoadGeneratorData(GeneratorData& data, const GeneratorSaveData& saved) const;
    void LoadCharacterData(CharacterTypeData& data, const CharacterSaveData& saved) const;
    void LoadQuestUnitData(QuestUnitData& data, const QuestUnitSaveData& saved) const;
    void LoadStoryData(StoryData& data, const StorySaveData& saved) const;
    void LoadUpgradeData(UpgradesData& data, const UpgradeSaveData& saved) const;
    void LoadAchivementsData(AchivementData& data, const AchivementSaveData& saved) const;
    void LoadHeroesData(HeroData& data, const HeroesSaveData& saved) const;
    void LoadHeroTeamData(HeroTeamData& data, const HeroTeamSaveData& saved) const;
    void LoadAdventureData(AdventureData& data, const AdventureSaveData& saved) const;
    void LoadEconomyData(EconomyData& data, const EconomySaveData& saved) const;
    void LoadPlayerData(PlayerData& data, const PlayerSaveData& saved) const;
    void LoadRewardsData(VideoData& data, const RewardsSaveData& saved) const;

    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
    SaveFileStore* _files = nullptr;
};
