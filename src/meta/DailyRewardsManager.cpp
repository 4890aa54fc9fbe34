#include "meta/DailyRewardsManager.h"

#include "core/EconomyManager.h"
#include "core/GameData.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "heroes/CharactersManager.h"
#include "persistence/TimeAwayCalcualtor.h"
#include "rewards/IAPStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr double SecondsPerDay = 86400.0;
// Beyond ten years of waiting the calendar is as good as closed.
constexpr double MaxWaitDays = 3650.0;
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
    // An index outside the calendar (a damaged save) offers nothing rather than a day that is not there.
    if (index < 0 || index >= CalendarDays || index >= static_cast<int>(_dailyRewardsData->size())) {
        return false;
    }
    if (index == 0) {
        return true;
    }
    return Services::Clock().Now() > NextRewardOpens();
}

void DailyRewardsManager::Update(float) {
    // A collection day ahead of the clock (set forward, then back) counts as today; writing today
    // in its place lets tomorrow open instead of waiting for the day that was stored.
    const DateTime now = Services::Clock().Now();
    if (DateTime(_gameData->LastDailyRewardCollectedTimestamp) > now) {
        _gameData->LastDailyRewardCollectedTimestamp = StartOfLocalDay(now);
    }
}

DateTime DailyRewardsManager::NextRewardOpens() const {
    const DateTime now = Services::Clock().Now();
    DateTime collected = _gameData->LastDailyRewardCollectedTimestamp;
    if (collected > now) {
        collected = now;
    }
    // The wait is counted on the local calendar and wall clock: a 23- or 25-hour day of a clock
    // change still opens the next day at its midnight, and a midnight that comes twice opens it
    // once.
    double wait = _gameData->DailyRewardTimer;
    if (!(wait > 0.0)) {
        wait = 0.0;
    }
    wait = std::min(wait, MaxWaitDays * SecondsPerDay);
    const auto wholeSeconds = static_cast<std::int64_t>(wait);
    const auto days = static_cast<int>(wholeSeconds / 86400);
    const auto hours = static_cast<int>(wholeSeconds % 86400 / 3600);
    const auto minutes = static_cast<int>(wholeSeconds % 3600 / 60);
    const auto seconds = static_cast<int>(wholeSeconds % 60);
    const int openDay = LocalDayNumber(collected) + days;
    DateTime opens = FirstMomentOfLocalDay(openDay);
    if (wholeSeconds % 86400 != 0) {
        opens = std::max(opens,
                         Services::Clock().FromLocalCalendar(1970, 1, 1 + openDay, hours, minutes, seconds));
    }
    return opens.AddSeconds(wait - static_cast<double>(wholeSeconds));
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
    return -TimeAwayCalcualtor::CalculateTimeFromDates(NextRewardOpens(), Services::Clock().Now());
}

const DailyRewardData& DailyRewardsManager::GetDailyRewardForDay(int day) const {
    return (*_dailyRewardsData)[static_cast<std::size_t>(day)];
}

int DailyRewardsManager::CurrentRewardIndex() const {
    return _gameData->DailyRewardIndex;
}

int DailyRewardsManager::LocalDayNumber(DateTime moment) {
    return static_cast<int>(Services::Clock().ToLocalCalendar(moment).DayNumber());
}

DateTime DailyRewardsManager::FirstMomentOfLocalDay(int day) {
    // Usually the local calendar's 00:00 of that day. Where midnight comes twice (a clock going
    // back from 01:00) or not at all, that reading may give the second midnight or a moment of
    // the day before, so the day's first second is then looked for on the calendar itself.
    const DateTime midnight = Services::Clock().FromLocalCalendar(1970, 1, 1 + day, 0, 0, 0);
    if (LocalDayNumber(midnight) == day && LocalDayNumber(midnight.AddSeconds(-1.0)) < day) {
        return midnight;
    }
    // Every zone is within 15 hours of UTC: the first moment lies between these two.
    auto before = static_cast<std::int64_t>(day) * 86400 - 15 * 3600;
    auto onTheDay = static_cast<std::int64_t>(day) * 86400 + 15 * 3600;
    while (onTheDay - before > 1) {
        const std::int64_t middle = before + (onTheDay - before) / 2;
        if (LocalDayNumber(DateTime::FromUnixSeconds(static_cast<double>(middle))) >= day) {
            onTheDay = middle;
        } else {
            before = middle;
        }
    }
    return DateTime::FromUnixSeconds(static_cast<double>(onTheDay));
}

DateTime DailyRewardsManager::StartOfLocalDay(DateTime moment) {
    return FirstMomentOfLocalDay(LocalDayNumber(moment));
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
