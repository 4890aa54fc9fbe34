/*
 * Plays the daily calendar and the gem-paid time skip through whole sessions with their interface,
 * going through the UI controllers as a player would. The first session starts at 23:50 local
 * time, collects day 1 and loses focus. A second one, started eleven minutes later on the same
 * fake clock, must find the saved progress and offer day 2, then pays gems to finish a running
 * construction.
 */
#include "engine/GameObject.h"
#include "meta/DailyRewardsManager.h"
#include "support/GameFixture.h"
#include "ui/framework/UIDailyRewardsController.h"
#include "ui/framework/UIPremiumCurrencyController.h"
#include "ui/framework/UITimeSkipController.h"

namespace {

class DailyRewardsAndTimeSkipGameTest : public GameFixture {
protected:
    // Two hours ahead of UTC, at 23:50 local time.
    void UseLateEveningClock() {
        // Built with an empty date first, because the conversion from local time needs the clock's
        // own offset: 23:50 local becomes 21:50 UTC.
        auto owner = std::make_unique<FakeClock>(DateTime{}, 2 * 3600);
        owner->Set(owner->FromLocalCalendar(2026, 3, 1, 23, 50, 0));
        // Taken before the move, since Services owns the clock afterwards and this pointer is how
        // the test advances it.
        clock = owner.get();
        Services::SetClock(std::move(owner));
    }

    void StartWithInterface() {
        GameOptions options;
        options.WithInterface = true;
        StartGame(options);
    }
};

TEST_F(DailyRewardsAndTimeSkipGameTest, TheCalendarSurvivesASaveAcrossMidnightAndGemsBuyASkip) {
    UseLateEveningClock();
    StartWithInterface();
    for (const char* name : {"PremiumCurrencyManager", "DailyRewardsManager", "TimeSkipManager"}) {
        EXPECT_NE(session->world().Find(name), nullptr) << name;
    }
    ASSERT_NE(UIDailyRewardsController::Instance, nullptr);
    ASSERT_NE(UITimeSkipController::Instance, nullptr);
    ASSERT_NE(UIPremiumCurrencyController::Instance, nullptr);
    ASSERT_TRUE(UIDailyRewardsController::Instance->CanCollectDailyReward()) << "day 1 in a new game";
    UIDailyRewardsController::Instance->CollectDailyReward();
    EXPECT_EQ(UIDailyRewardsController::Instance->DailyRewardIndex(), 1);
    EXPECT_FALSE(UIDailyRewardsController::Instance->CanCollectDailyReward());
    session->world().SetApplicationFocus(false);

    // 23:50 plus eleven minutes is 00:01 on 2 March, just past the midnight that opens the next
    // day.
    clock->Advance(11 * 60.0);
    StartWithInterface();
    EXPECT_FALSE(Data().GameData.NewGame);
    EXPECT_EQ(Data().GameData.DailyRewardIndex, 1) << "the index was saved";
    EXPECT_EQ(DateTime(Data().GameData.LastDailyRewardCollectedTimestamp),
              clock->FromLocalCalendar(2026, 3, 1, 0, 0, 0));
    EXPECT_TRUE(UIDailyRewardsController::Instance->CanCollectDailyReward()) << "a minute after midnight";

    auto& economy = Manager<EconomyManager>();
    const TimeSkipLevel level = TimeSkipLevel::Short;
    const int cost = UITimeSkipController::Instance->CostForSkip(level);
    economy.AddResource(Gems, cost);
    // Read after the top-up, so the check below holds whatever balance the new game started with.
    const double gems = economy.Resource(Gems);
    const int first = Data().GeneratorsData[0].ID;
    Manager<GeneratorsManager>().UpgradeGenerator(first);
    ASSERT_TRUE(Manager<GeneratorsManager>().IsBeingUpgraded(first)) << "the construction runs";
    ASSERT_TRUE(UITimeSkipController::Instance->CanSkipTime(level));
    UITimeSkipController::Instance->SkipTime(level);
    EXPECT_DOUBLE_EQ(economy.Resource(Gems), gems - cost);
    EXPECT_EQ(Manager<GeneratorsManager>().GetTier(first), 1) << "hours of ticks finish the construction";
}

} // namespace
