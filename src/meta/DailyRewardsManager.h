#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "meta/DailyRewardData.h"

#include <vector>

class CharactersManager;
class EconomyManager;
class GeneratorsManager;
class IAPStore;
struct GameData;

// The calendar of daily rewards: the first day at once, each later day once the wait has passed
// since the local day of the previous collection, counted on the local calendar and wall clock
// (so the 23- and 25-hour days of a clock change open the next day at its midnight too). A stored
// day ahead of the clock counts as today. The index and the day of the last collection live in
// GameData, which is saved.
class DailyRewardsManager : public Component {
public:
    // The calendar ends here; later entries, if authored, are never given.
    static constexpr int CalendarDays = 20;

    void Init(std::vector<DailyRewardData>& dailyRewardsData, GameData& gameData,
              EconomyManager& economyManager, CharactersManager& charactersManager, IAPStore& iapStore,
              GeneratorsManager& generatorsManager);

    bool CanCollectDailyReward() const;
    // Grants the next day's reward and stores the start of today as the collection day.
    void CollectDailyReward();
    // Seconds from now until the next day opens; negative once it has.
    float TimeToNextDailyReward() const;
    // The moment the next day opens: the wait after the start of the stored collection day.
    DateTime NextRewardOpens() const;
    const DailyRewardData& GetDailyRewardForDay(int day) const;
    const std::vector<DailyRewardData>& GetDailyRewards() const { return *_dailyRewardsData; }
    int CurrentRewardIndex() const;

    // The first moment of the local calendar day that holds `moment` (its 00:00).
    static DateTime StartOfLocalDay(DateTime moment);
    // The date the local calendar shows at `moment`, counted in days from 1 January 1970.
    static int LocalDayNumber(DateTime moment);
    // The first whole second at which the local calendar shows that day.
    static DateTime FirstMomentOfLocalDay(int day);

    // Puts a stored collection day that lies ahead of the clock back to today.
    void Update(float deltaTime) override;

    Event<> OnCollect;

private:
    void ApplyReward(const DailyRewardData& reward);

    std::vector<DailyRewardData>* _dailyRewardsData = nullptr;
    GameData* _gameData = nullptr;
    EconomyManager* _economyManager = nullptr;
    CharactersManager* _charactersManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    IAPStore* _iapStore = nullptr;
};
