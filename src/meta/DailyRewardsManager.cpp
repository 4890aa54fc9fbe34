#include "meta/DailyRewardsManager.h"

#include "core/EconomyManager.h"
#include "core/GameData.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "heroes/CharactersManager.h"
#include "persistence/TimeAwayCalcualtor.h"
#include "rewards/IAPStore.h"

#include <cmath>

namespace {
constexpr double SecondsPerDay = 86400.0;
} // namespace

void DailyRewardsManager::Init(std::vector<DailyRewardData>& dailyRewardsData, GameData& gameData,
                               EconomyManager& economyManager, CharactersManager& charactersManager,
                               IAPStore& iapStore, GeneratorsManager& generatorsManager) {
    _dailyRewardsData = &dailyRewardsData;
    _gameData = &gameData;
    _economyManager = &economyManager;
    _charactersManager = &charactersManager;
    _iapStore = &iapStore;
    _generatorsManager = &generatorsManager;
}

bool DailyRewardsManager::CanCollectDailyReward() const {
    const int index = _gameData->DailyRewardIndex;
    if (index >= CalendarDays) {
        return false;
    }
    if (index == 0) {
        return true;
    }
    const float seconds = TimeAwayCalcualtor::CalculateTimeFromDates(
        _gameData->LastDailyRewardCollectedTimestamp, Services::Clock().Now());
    return seconds > _gameData->DailyRewardTimer;
}

void DailyRewardsManager::CollectDailyReward() {
    if (!CanCollectDailyReward()) {
        return;
    }
    ApplyReward(GetDailyRewardForDay(_gameData->DailyRewardIndex));
    _gameData->DailyRewardIndex += 1;
    // The start of the day, not the moment: the next day opens at the next midnight however late
    // this one was taken.
    _gameData->LastDailyRewardCollectedTimestamp = StartOfLocalDay(Services::Clock().Now());
    OnCollect.Raise();
}

float DailyRewardsManager::TimeToNextDailyReward() const {
    return static_cast<float>(SecondsPerDay) -
           TimeAwayCalcualtor::CalculateTimeFromDates(_gameData->LastDailyRewardCollectedTimestamp,
                                                      Services::Clock().Now());
}

const DailyRewardData& DailyRewardsManager::GetDailyRewardForDay(int day) const {
    return (*_dailyRewardsData)[static_cast<std::size_t>(day)];
}

int DailyRewardsManager::CurrentRewardIndex() const {
    return _gameData->DailyRewardIndex;
}

DateTime DailyRewardsManager::StartOfLocalDay(DateTime moment) {
    // The local date is within a day of the UTC date wherever the device is, so the latest
    // local midnight among those three days that is not after the moment is the one.
    const IClock& clock = Services::Clock();
    const int utcDay = static_cast<int>(std::floor(moment.ToUnixSeconds() / SecondsPerDay));
    for (int day = utcDay + 1; day >= utcDay - 1; --day) {
        const DateTime midnight = clock.FromLocalCalendar(1970, 1, 1 + day, 0, 0, 0);
        if (midnight <= moment) {
            return midnight;
        }
    }
    return clock.FromLocalCalendar(1970, 1, utcDay, 0, 0, 0);
}

void DailyRewardsManager::ApplyReward(const DailyRewardData& reward) {
    switch (reward.RewardType) {
    case DailyRewardType::Resource:
        _economyManager->AddResource(reward.Index, reward.Amount);
        break;
    case DailyRewardType::Chest:
        // One chest of the first level whatever the box shows.
        _iapStore->AddChests(0);
        break;
    case DailyRewardType::Character:
        _charactersManager->AddUnlockPoints(reward.Index, CharactersManager::PointsToUnlock);
        break;
    case DailyRewardType::Generator:
        _generatorsManager->AddLevels(reward.Index, reward.Amount);
        break;
    }
}
