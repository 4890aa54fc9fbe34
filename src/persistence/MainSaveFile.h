#pragma once

#include "persistence/AchivementSaveData.h"
#include "persistence/AdventureSaveData.h"
#include "persistence/CharacterSaveData.h"
#include "persistence/EconomySaveData.h"
#include "persistence/GeneratorSaveData.h"
#include "persistence/HeroTeamSaveData.h"
#include "persistence/HeroesSaveData.h"
#include "persistence/JsonDateTime.h"
#include "persistence/PlayerSaveData.h"
#include "persistence/QuestUnitSaveData.h"
#include "persistence/RewardCardSaveData.h"
#include "persistence/RewardsSaveData.h"
#include "persistence/StorySaveData.h"
#include "persistence/UpgradeSaveData.h"

#include <vector>

// The whole save file: the live state of every record, copied out of the catalogue. Each saved
// array mirrors one catalogue array by position. Field order is the order of the keys in the file.
struct MainSaveFile {
    EconomySaveData savedEconomyData;
    PlayerSaveData savedPlayerData;
    RewardsSaveData savedRewardsData;
    std::vector<GeneratorSaveData> savedGenerators;
    std::vector<CharacterSaveData> savedCharacters;
    std::vector<QuestUnitSaveData> savedQuestUnits;
    std::vector<StorySaveData> savedStories;
    std::vector<UpgradeSaveData> savedUpgrades;
    std::vector<AchivementSaveData> savedAchviements;
    std::vector<HeroesSaveData> savedHeroes;
    std::vector<HeroTeamSaveData> savedTeams;
    std::vector<AdventureSaveData> savedAdventures;
    JsonDateTime savedDate;
    bool ConsentGiven = false;
    bool RateMeVisited = false;
    std::vector<int> CardsChests;
    int DailyRewardIndex = 0;
    int CurrentAdventure = 0;
    bool AdventureRunning = false;
    // Always written false and ignored on reading; kept so the file keeps its shape.
    bool AdventureRewardToCollect = false;
    JsonDateTime LastDailyRewardCollectedTimestamp;
    JsonDateTime LastTimePromoWasProposed;
    // Added after the keys above: the cards of an opened chest still to be turned. Older files
    // have none.
    std::vector<RewardCardSaveData> UnclaimedRewardCards;
    // Added after UnclaimedRewardCards: the cards a resolved adventure owes until they are claimed
    // (4 after a win, 2 after a loss). Older files have none.
    int UnclaimedAdventureCards = 0;
    // Added after UnclaimedAdventureCards: the new towns founded and the lasting bonus on gold
    // they add up to. Older files have neither: no new town yet.
    int TownsFounded = 0;
    double TownBonus = 0.0;

    friend bool operator==(const MainSaveFile&, const MainSaveFile&) = default;
};
