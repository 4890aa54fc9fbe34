#pragma once

#include "engine/DateTime.h"
#include "persistence/MainSaveFile.h"

class DataProvider;
class HeroesDataProvider;
class SaveWriter;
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

// Copies the live state of every catalogue record into a save record (the snapshot, cheap enough
// for the frame) and hands it to the save writer.
class SaveJson {
public:
    void Init(DataProvider& dataProvider, StoriesDataProvider& storiesDataProvider,
              HeroesDataProvider& heroesDataProvider, SaveWriter& writer);
    // Hands the game as it stands, dated `date`, to the writer.
    void SaveGame(DateTime date);

private:
    MainSaveFile CreateSaveFile(DateTime date) const;
    void SaveGeneratorData(int index, const GeneratorData& data, MainSaveFile& file) const;
    void SaveCharacterData(int index, const CharacterTypeData& data, MainSaveFile& file) const;
    void SaveQuestUnitData(int index, const QuestUnitData& data, MainSaveFile& file) const;
    void SaveUpgradeData(int index, const UpgradesData& data, MainSaveFile& file) const;
    void SaveAchivementData(int index, const AchivementData& data, MainSaveFile& file) const;
    void SaveStoryData(int index, const StoryData& data, MainSaveFile& file) const;
    void SaveHeroData(int index, const HeroData& data, MainSaveFile& file) const;
    void SaveHeroTeamData(int index, const HeroTeamData& data, MainSaveFile& file) const;
    void SaveAdventureData(int index, const AdventureData& data, MainSaveFile& file) const;
    void SaveEconomyData(const EconomyData& data, MainSaveFile& file) const;
    void SavePlayerData(const PlayerData& data, MainSaveFile& file) const;
    void SaveRewardsData(const VideoData& data, MainSaveFile& file) const;

    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
    SaveWriter* _writer = nullptr;
};
