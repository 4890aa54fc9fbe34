#include "engine/FakeClock.h"
#include "support/MetaFixture.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The daily rewards on the meta managers, on a fake clock in a chosen time zone.
class DailyRewardsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        characterData = {MakeCharacter(0), MakeCharacter(1)};
        generators = {MakeRunningGenerator(0, 1, 4), MakeRunningGenerator(1, 1, 2)};
        storeData.CardsChests = {0, 0, 0};
        economyData.Resources = {0, 0, 0, 0};
        for (int day = 0; day < DailyRewardsManager::CalendarDays; ++day) {
            DailyRewardData reward;
            reward.Index = Gold;
            reward.Amount = 100 * (day + 1);
            dailyRewardsData.push_back(reward);
        }
        gameData.DailyRewardTimer = 86400.0f;
    }

    // A clock `utcOffset` seconds ahead of UTC, showing the given local time.
    void UseClock(int utcOffset, int year, int month, int day, int hour, int minute, int second = 0) {
        auto owner = std::make_unique<FakeClock>(DateTime{}, utcOffset);
        owner->Set(owner->FromLocalCalendar(year, month, day, hour, minute, second));
        clock = owner.get();
        Services::SetClock(std::move(owner));
    }

    FakeClock* clock = nullptr;
};

struct MidnightCase {
    const char* name;
    int utcOffset;
};

class DailyRewardsAcrossMidnight : public DailyRewardsTest,
                                   public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(DailyRewardsAcrossMidnight, TheNextDayOpensJustAfterTheNextLocalMidnight) {
    UseClock(GetParam().utcOffset, 2026, 3, 1, 23, 50);
    InitAll();
    dailyRewards->CollectDailyReward();
    EXPECT_EQ(gameData.DailyRewardIndex, 1);
    EXPECT_EQ(DateTime(gameData.LastDailyRewardCollectedTimestamp),
              clock->FromLocalCalendar(2026, 3, 1, 0, 0, 0))
        << "the start of the local day, not the moment";
    EXPECT_FLOAT_EQ(dailyRewards->TimeToNextDailyReward(), 600.0f);
    EXPECT_FALSE(dailyRewards->CanCollectDailyReward());

    clock->Advance(599.0);
    EXPECT_FALSE(dailyRewards->CanCollectDailyReward()) << "23:59:59";
    clock->Advance(1.0);
    EXPECT_FALSE(dailyRewards->CanCollectDailyReward()) << "exactly a day after the stored date";
    clock->Advance(1.0);
    EXPECT_TRUE(dailyRewards->CanCollectDailyReward()) << "00:00:01 the next day";

    dailyRewards->CollectDailyReward();
    EXPECT_EQ(gameData.DailyRewardIndex, 2);
    EXPECT_EQ(DateTime(gameData.LastDailyRewardCollectedTimestamp),
              clock->FromLocalCalendar(2026, 3, 2, 0, 0, 0));
    EXPECT_DOUBLE_EQ(economy->Resource(Gold), 100.0 + 200.0);
    // Taken just after midnight, the next one waits for the following midnight, nearly a day.
    clock->Advance(86398.0);
    EXPECT_FALSE(dailyRewards->CanCollectDailyReward()) << "23:59:59 on the second day";
    clock->Advance(2.0);
    EXPECT_TRUE(dailyRewards->CanCollectDailyReward());
}

INSTANTIATE_TEST_SUITE_P(TimeZones, DailyRewardsAcrossMidnight,
                         ::testing::Values(MidnightCase{"Utc", 0}, MidnightCase{"India", 5 * 3600 + 1800},
                                           MidnightCase{"Pacific", -8 * 3600},
                                           MidnightCase{"Kiribati", 14 * 3600},
                                           MidnightCase{"Baker", -12 * 3600}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DailyRewardsTest, TheFirstDayIsOpenWhateverTheStoredDateAndTheCalendarEndsAfterTwentyDays) {
    UseClock(3600, 2026, 3, 1, 12, 0);
    InitAll();
    gameData.LastDailyRewardCollectedTimestamp = clock->Now().AddSeconds(3600.0);
    EXPECT_TRUE(dailyRewards->CanCollectDailyReward()) << "day 1 even with a date in the future";
    for (int day = 0; day < DailyRewardsManager::CalendarDays; ++day) {
        ASSERT_TRUE(dailyRewards->CanCollectDailyReward()) << "day " << day + 1;
        dailyRewards->CollectDailyReward();
        clock->Advance(86400.0);
    }
    EXPECT_EQ(dailyRewards->CurrentRewardIndex(), 20);
    EXPECT_DOUBLE_EQ(economy->Resource(Gold), 100.0 * 20 * 21 / 2);
    clock->Advance(30 * 86400.0);
    EXPECT_FALSE(dailyRewards->CanCollectDailyReward());
    dailyRewards->CollectDailyReward();
    EXPECT_EQ(dailyRewards->CurrentRewardIndex(), 20) << "nothing beyond the calendar";
    EXPECT_LT(dailyRewards->TimeToNextDailyReward(), 0.0f) << "keeps counting down below zero";
}

TEST_F(DailyRewardsTest, ARefusedCollectionChangesNothingAndTellsNobody) {
    UseClock(0, 2026, 3, 1, 12, 0);
    int told = 0;
    InitAll(0, [&] { hub->OnDailyRewardCollect.Subscribe([&] { ++told; }); });
    gameData.DailyRewardIndex = 3;
    gameData.LastDailyRewardCollectedTimestamp = clock->FromLocalCalendar(2026, 3, 1, 0, 0, 0);
    const JsonDateTime stored = gameData.LastDailyRewardCollectedTimestamp;
    dailyRewards->CollectDailyReward();
    EXPECT_EQ(gameData.DailyRewardIndex, 3);
    EXPECT_EQ(gameData.LastDailyRewardCollectedTimestamp, stored);
    EXPECT_DOUBLE_EQ(economy->Resource(Gold), 0.0);
    EXPECT_EQ(told, 0);
}

struct RewardCase {
    const char* name;
    DailyRewardType type;
    int index;
    int amount;
    double gems;
    int chests;
    int characterPoints;
    int generatorLevel;
};

class DailyRewardGrants : public DailyRewardsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DailyRewardGrants, EachKindGivesWhatItSays) {
    const RewardCase& c = GetParam();
    dailyRewardsData[0].RewardType = c.type;
    dailyRewardsData[0].Index = c.index;
    dailyRewardsData[0].Amount = c.amount;
    UseClock(0, 2026, 3, 1, 12, 0);
    // The hub's observers hear of it once the collection is complete.
    int indexWhenTold = -1;
    InitAll(0,
            [&] { hub->OnDailyRewardCollect.Subscribe([&] { indexWhenTold = gameData.DailyRewardIndex; }); });
    dailyRewards->CollectDailyReward();
    EXPECT_DOUBLE_EQ(economy->Resource(Gems), c.gems);
    EXPECT_EQ(store->ChestsAmount(0), c.chests);
    EXPECT_EQ(characters->UnlockPoints(1), c.characterPoints);
    EXPECT_EQ(characters->IsUnlocked(1), c.characterPoints == 10);
    EXPECT_EQ(generatorsManager->GetLevel(1), c.generatorLevel);
    EXPECT_DOUBLE_EQ(player->GetExperience(), 0.0) << "granted levels bring no experience";
    EXPECT_EQ(indexWhenTold, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DailyRewardGrants,
    ::testing::Values(RewardCase{"Gems", DailyRewardType::Resource, Gems, 7, 7.0, 0, 0, 2},
                      RewardCase{"ChestOfThreeGivesOne", DailyRewardType::Chest, 2, 3, 0.0, 1, 0, 2},
                      RewardCase{"CharacterGetsTenPoints", DailyRewardType::Character, 1, 2, 0.0, 0, 10, 2},
                      RewardCase{"GeneratorLevels", DailyRewardType::Generator, 1, 5, 0.0, 0, 0, 7}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The moment the device's local calendar shows that time of 2026; in an hour the clock shows
// twice, `summerTime` picks the first pass (1) or the second (0).
DateTime LocalReading(int month, int day, int hour, int minute, int second, int summerTime) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = summerTime;
    return DateTime::FromUnixSeconds(static_cast<double>(std::mktime(&local)));
}

// One look at the calendar: the local time the clock shows, whether a day is open then, and
// whether the player collects (collecting what is closed changes nothing).
struct DailyStep {
    int Month;
    int Day;
    int Hour;
    int Minute;
    int Second;
    bool Open;
    bool Collect;
    // In an hour shown twice: 1 for its first pass, 0 for the second.
    int SummerTime = -1;
};

struct ZoneCase {
    const char* name;
    std::vector<DailyStep> steps;
    int collected;
    const char* zone = "Europe/Berlin";
};

class DailyRewardsInZones : public DailyRewardsTest, public ::testing::WithParamInterface<ZoneCase> {
protected:
    void SetUp() override {
        DailyRewardsTest::SetUp();
        const char* zone = std::getenv("TZ");
        if (zone != nullptr) {
            _savedZone = zone;
        }
        setenv("TZ", GetParam().zone, 1);
        tzset();
        // The simulated clock of the command line's runs: the device's zone with its real rules.
        auto owner = std::make_unique<FakeClock>(FakeClock::InDeviceZone(DateTime{}));
        zoned = owner.get();
        Services::SetClock(std::move(owner));
    }
    void TearDown() override {
        if (_savedZone) {
            setenv("TZ", _savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        DailyRewardsTest::TearDown();
    }
    FakeClock* zoned = nullptr;

private:
    std::optional<std::string> _savedZone;
};

TEST_P(DailyRewardsInZones, OneDayOpensPerLocalDay) {
    InitAll();
    int step = 0;
    for (const DailyStep& at : GetParam().steps) {
        zoned->Set(LocalReading(at.Month, at.Day, at.Hour, at.Minute, at.Second, at.SummerTime));
        // What a frame does before anyone asks.
        dailyRewards->Update(0.0f);
        EXPECT_EQ(dailyRewards->CanCollectDailyReward(), at.Open)
            << "step " << step << ": " << at.Day << "." << at.Month << ". " << at.Hour << ":" << at.Minute
            << ":" << at.Second;
        if (at.Collect) {
            dailyRewards->CollectDailyReward();
        }
        ++step;
    }
    EXPECT_EQ(gameData.DailyRewardIndex, GetParam().collected);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyRewardsInZones,
    ::testing::Values(
        ZoneCase{"AcrossMidnight",
                 {{3, 10, 23, 50, 0, true, true},
                  {3, 10, 23, 59, 59, false, true},
                  {3, 11, 0, 0, 0, false, false},
                  {3, 11, 0, 0, 1, true, true},
                  {3, 11, 23, 59, 59, false, false}},
                 2},
        // 25 October has 25 hours: the next day still opens at its midnight, and the last hour of
        // the long day gives nothing more.
        ZoneCase{"TheLongAutumnDay",
                 {{10, 25, 0, 30, 0, true, true},
                  {10, 25, 23, 5, 0, false, true},
                  {10, 25, 23, 30, 0, false, true},
                  {10, 25, 23, 59, 59, false, true},
                  {10, 26, 0, 0, 1, true, true},
                  {10, 26, 0, 30, 0, false, true}},
                 2},
        // 29 March has 23 hours: the next day opens at its midnight, not an hour late.
        ZoneCase{"TheShortSpringDay",
                 {{3, 28, 12, 0, 0, true, true},
                  {3, 29, 0, 0, 1, true, true},
                  {3, 29, 23, 59, 59, false, false},
                  {3, 30, 0, 0, 1, true, true}},
                 3},
        // Collected, then the clock is put a day back: that day counts as today, the next opens.
        ZoneCase{"AClockSetBack",
                 {{3, 12, 10, 0, 0, true, true},
                  {3, 11, 9, 0, 0, false, true},
                  {3, 11, 23, 59, 59, false, false},
                  {3, 12, 0, 0, 1, true, true}},
                 2},
        // Collected with the clock a week ahead, then corrected: no week-long lock.
        ZoneCase{"AClockSetAhead",
                 {{3, 19, 10, 0, 0, true, true},
                  {3, 12, 15, 0, 0, false, true},
                  {3, 12, 23, 59, 59, false, false},
                  {3, 13, 0, 0, 1, true, true},
                  {3, 13, 12, 0, 0, false, true}},
                 2},
        // On 1 November the clock goes back from 01:00 to 00:00: the day opens at its first
        // midnight and the second one opens nothing.
        ZoneCase{"MidnightTwiceInHavana",
                 {{10, 31, 23, 50, 0, true, true},
                  {10, 31, 23, 59, 59, false, true},
                  {11, 1, 0, 0, 1, true, true, 1},
                  {11, 1, 0, 30, 0, false, true, 1},
                  {11, 1, 0, 59, 59, false, true, 1},
                  {11, 1, 0, 0, 1, false, true, 0},
                  {11, 1, 0, 30, 0, false, true, 0},
                  {11, 1, 23, 59, 59, false, true},
                  {11, 2, 0, 0, 1, true, true}},
                 3,
                 "America/Havana"},
        // The same on 25 October, the clock going back from 01:00 to 00:00 at 01:00 UTC.
        ZoneCase{"MidnightTwiceInTheAzores",
                 {{10, 24, 23, 50, 0, true, true},
                  {10, 24, 23, 59, 59, false, true},
                  {10, 25, 0, 0, 1, true, true, 1},
                  {10, 25, 0, 30, 0, false, true, 1},
                  {10, 25, 0, 59, 59, false, true, 1},
                  {10, 25, 0, 0, 1, false, true, 0},
                  {10, 25, 0, 30, 0, false, true, 0},
                  {10, 25, 23, 59, 59, false, true},
                  {10, 26, 0, 0, 1, true, true}},
                 3,
                 "Atlantic/Azores"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DailyRewardsTest, AnIndexOutsideTheCalendarOffersNothing) {
    UseClock(0, 2026, 3, 1, 12, 0);
    InitAll();
    for (const int index : {-1, -20, 21, 1000}) {
        gameData.DailyRewardIndex = index;
        EXPECT_FALSE(dailyRewards->CanCollectDailyReward()) << index;
        dailyRewards->CollectDailyReward();
        EXPECT_EQ(gameData.DailyRewardIndex, index);
    }
    EXPECT_DOUBLE_EQ(economy->Resource(Gold), 0.0);
}

} // namespace
