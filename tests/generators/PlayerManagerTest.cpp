/*
 * Checks how experience turns into levels and how a level-up pays gold from the current production
 * rate. Experience set before InitManagers is capped by it; set afterwards, it stays as written
 * until TryLevelUp.
 */
#include "support/ManagersFixture.h"

namespace {

class PlayerManagerTest : public ManagersFixture {
protected:
    // One generator making 2.5 gold a second: 10 per generation at tier 1, level 1 growth 1.
    void InitWithGoldRate() {
        generators = {MakeRunningGenerator(1, 1, 1)};
        // Growth of 1 replaces the 1.5 that would make the rate 3.75.
        generators[0].ResourceGenerationMultipler = {1.0f};
        InitManagers();
    }
};

TEST_F(PlayerManagerTest, LevelUpKeepsTheExperience) {
    InitWithGoldRate();
    playerData.Exp = 150;
    EXPECT_TRUE(player->CanLevelUp());
    std::vector<int> levels;
    player->OnLeveledUp.Subscribe([&](int level) { levels.push_back(level); });
    player->TryLevelUp();
    EXPECT_EQ(player->GetLevel(), 1);
    EXPECT_EQ(player->GetExperience(), 150.0);
    // Progress runs between thresholds: (150 - 100) / (250 - 100).
    EXPECT_FLOAT_EQ(player->GetLevelProgress(), 1.0f / 3.0f);
    EXPECT_FALSE(player->CanLevelUp());
    player->TryLevelUp();
    EXPECT_EQ(levels, (std::vector<int>{1}));
}

TEST_F(PlayerManagerTest, ExactThresholdIsEnough) {
    InitWithGoldRate();
    playerData.Exp = 100;
    EXPECT_TRUE(player->CanLevelUp());
}

TEST_F(PlayerManagerTest, InitCapsLoadedExperience) {
    playerData.Level = 1;
    playerData.Exp = 400;
    InitWithGoldRate();
    // Level 1 needs 250 for the next level, and anything loaded above that is cut.
    EXPECT_EQ(player->GetExperience(), 250.0);
}

TEST_F(PlayerManagerTest, RewardIsFiftySecondsOfGoldTimesTheNewLevel) {
    InitWithGoldRate();
    playerData.Level = 3;
    // Level 3 needs more rows than the fixture has, and the tables must stay equally long.
    playerData.LevelUpTresholds = {100, 250, 500, 800, 1200, 2000};
    playerData.LevelUpTexts.resize(6);
    playerData.LevelUpImage.resize(6);
    playerData.NextGoalText.resize(6);
    // 2.5 gold x 50 seconds x level 4.
    EXPECT_DOUBLE_EQ(player->GetLevelUpReward(), 500.0);
    playerData.Exp = 800;
    player->TryLevelUp();
    EXPECT_DOUBLE_EQ(economyData.Resources[Gold], 500.0);
    player->GiveExtraLevelUpReward(3);
    // Now at level 4, the reward is 2.5 x 50 x 5 = 625, and a multiplier of 3 adds the two further
    // shares. A multiplier of 1 adds none but still raises the event.
    EXPECT_DOUBLE_EQ(economyData.Resources[Gold], 500.0 + 1250.0);
    std::vector<double> added;
    economy->OnResourceAdded.Subscribe(
        [&](EconomyManager&, const AddResourceEvent& e) { added.push_back(e.Amount); });
    player->GiveExtraLevelUpReward(1);
    EXPECT_EQ(added, (std::vector<double>{0.0}));
}

TEST_F(PlayerManagerTest, NoProductionStillLevelsUpForNothing) {
    // No generator runs, so the reward is 0, which must not block the level.
    InitManagers();
    playerData.Exp = 100;
    player->TryLevelUp();
    EXPECT_EQ(player->GetLevel(), 1);
    EXPECT_EQ(economyData.Resources[Gold], 0.0);
}

TEST_F(PlayerManagerTest, TheLastRowOfTheTablesIsTheLastLevel) {
    InitWithGoldRate();
    playerData.Level = 2;
    playerData.Exp = 1e9;
    EXPECT_FALSE(player->CanLevelUp());
    player->TryLevelUp();
    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_EQ(player->GetNextGoalText(), "");
}

} // namespace
