/*
 * Calls the static reporting functions directly, without a game, and reads back what they pass to
 * the installed analytics service. Level-ups are filtered down to a few milestones, while chests
 * and characters go through unfiltered.
 */
#include "rewards/AnalyticsWrapper.h"
#include "engine/Services.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AnalyticsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owner = std::make_unique<RecordingAnalytics>();
        analytics = owner.get();
        Services::SetAnalytics(std::move(owner));
    }
    // Frees the services after each test; the analytics pointer must not be used past this point.
    void TearDown() override { Services::Reset(); }
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsWrapperTest, OnlyMilestoneLevelsAreReported) {
    // Of these 41 calls six must come through, so the levels next to each milestone are checked
    // too, such as 9 and 11 around 10.
    for (int level = 0; level <= 40; ++level) {
        AnalyticsWrapper::LevelUp(level);
    }
    std::vector<int> reported;
    for (const auto& sent : analytics->Events) {
        EXPECT_EQ(sent.Event, "level_up");
        reported.push_back(sent.Level);
    }
    EXPECT_EQ(reported, (std::vector<int>{3, 6, 10, 15, 20, 30}));
}

TEST_F(AnalyticsWrapperTest, ChestsAndCharactersAreReportedEveryTime) {
    AnalyticsWrapper::ChestOpen(1);
    AnalyticsWrapper::CharacterUnlocked(11);
    ASSERT_EQ(analytics->Events.size(), 2u);
    EXPECT_EQ(analytics->Events[0].Event, "item_spent");
    EXPECT_EQ(analytics->Events[0].SpentWith, IAnalytics::Currency::Premium);
    EXPECT_EQ(analytics->Events[0].Context, "Open Chest");
    EXPECT_EQ(analytics->Events[0].Amount, 1.0);
    // Ids travel as text: the chest's is the bare number, the character's has the number at the
    // end of a phrase.
    EXPECT_EQ(analytics->Events[0].Id, "1");
    EXPECT_EQ(analytics->Events[1].Event, "achievement_unlocked");
    EXPECT_EQ(analytics->Events[1].Id, "Character unlocked 11");
}

} // namespace
