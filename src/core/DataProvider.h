#pragma once

#include "core/EconomyData.h"
#include "core/GameData.h"
#include "engine/Component.h"
#include "generators/GeneratorData.h"
#include "generators/PlayerData.h"
#include "generators/UpgradesData.h"
#include "heroes/CharacterTypeData.h"
#include "heroes/QuestData.h"
#include "heroes/QuestUnitData.h"
#include "meta/AchivementData.h"
#include "meta/BoostsData.h"
#include "meta/CollectiblesData.h"
#include "meta/DailyRewardData.h"
#include "meta/NewTownData.h"
#include "meta/PremiumCurrencyData.h"
#include "rewards/ChestData.h"
#include "rewards/IAPStoreData.h"
#include "rewards/RewardsData.h"
#include "rewards/VideoData.h"

#include <vector>

// The main data catalogue: the one shared instance of every core and feature record, both its
// configuration and its live state. Sits on the start-up object; records elsewhere point into
// its arrays, so it is never copied and its arrays never resized after loading.
class DataProvider : public Component {
public:
    ::GameData GameData;
    ::PlayerData PlayerData;
    ::EconomyData EconomyData;
    std::vector<GeneratorData> GeneratorsData;
    std::vector<CharacterTypeData> CharacterTypesData;
    std::vector<DailyRewardData> DailyRewardsData;
    std::vector<QuestData> QuestsData;
    std::vector<QuestUnitData> QuestUnitsData;
    std::vector<::UpgradesData> UpgradesData;
    std::vector<AchivementData> AchivementsData;
    ::IAPStoreData IAPStoreData;
    ::VideoData VideoData;
    ::ChestData ChestData;
    ::PremiumCurrencyData PremiumCurrencyData;
    ::CollectiblesData CollectiblesData;
    ::BoostsData BoostsData;
    ::RewardsData RewardsData;
    ::NewTownData NewTownData;
};
