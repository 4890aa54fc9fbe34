/*
 * Checks the upgrade manager against a few records built in code: how modifiers add up, what a
 * level costs, when a purchase is refused and from which player level an upgrade is shown. A test
 * fills the fixture's upgrades before InitManagers and may change balances or the player level
 * afterwards. The results are read back from those same fixture records, because a purchase
 * changes them in place.
 */
#include "support/ManagersFixture.h"

namespace {

UpgradesData MakeUpgrade(int id, UpgradeType type, float perLevel, int level, int maxLevel) {
    UpgradesData upgrade;
    upgrade.ID = id;
    upgrade.UpgradeType = type;
    upgrade.ModifierPerLevel = perLevel;
    upgrade.Level = level;
    upgrade.MaxLevel = maxLevel;
    // The price sits at index 2, the Bolt balance, and stays 5 at each level.
    upgrade.CostPerLevel = {0, 0, 5};
    return upgrade;
}

class UpgradesManagerTest : public ManagersFixture {};

TEST_F(UpgradesManagerTest, TotalsSumTheModifiersOfOneKind) {
    upgrades = {MakeUpgrade(0, UpgradeType::GenerateAmount, 0.05f, 3, 10),
                MakeUpgrade(1, UpgradeType::OfflineTime, 30.0f, 2, 10),
                MakeUpgrade(2, UpgradeType::GenerateAmount, 0.1f, 1, 10)};
    InitManagers();
    // 3 levels of 0.05 plus 1 level of 0.1 make 0.25; the offline record is left out of the sum.
    EXPECT_FLOAT_EQ(upgradesManager->ModifierForType(UpgradeType::GenerateAmount), 0.25f);
    EXPECT_FLOAT_EQ(upgradesManager->ModifierForType(UpgradeType::OfflineTime), 60.0f);
    EXPECT_EQ(upgradesManager->ModifierForType(UpgradeType::QuestSpeed), 0.0f);
}

TEST_F(UpgradesManagerTest, EveryLevelCostsTheSameUntilTheLast) {
    upgrades = {MakeUpgrade(0, UpgradeType::QuestSpeed, 1.0f, 3, 5)};
    InitManagers();
    // 12 bolts pay for exactly two levels: 12, then 7, then 2.
    economyData.Resources = {0, 0, 12, 0};
    upgradesManager->Upgrade(0);
    EXPECT_EQ(upgrades[0].Level, 4);
    EXPECT_EQ(economyData.Resources[Bolt], 7.0);
    upgradesManager->Upgrade(0);
    EXPECT_EQ(upgrades[0].Level, 5);
    EXPECT_EQ(economyData.Resources[Bolt], 2.0);
    // With bolts in plenty, the maximum level of 5 is the only reason left to refuse.
    economyData.Resources[Bolt] = 1000;
    EXPECT_FALSE(upgradesManager->CanUpgrade(0));
    upgradesManager->Upgrade(0);
    EXPECT_EQ(upgrades[0].Level, 5);
    EXPECT_TRUE(upgradesManager->AllUpgradesCompleted());
}

TEST_F(UpgradesManagerTest, ShortBalanceRefusesSilently) {
    upgrades = {MakeUpgrade(0, UpgradeType::QuestSpeed, 1.0f, 0, 5)};
    InitManagers();
    economyData.Resources = {0, 0, 4.5, 0};
    upgradesManager->Upgrade(0);
    EXPECT_EQ(upgrades[0].Level, 0);
    EXPECT_FALSE(upgradesManager->AllUpgradesCompleted());
}

TEST_F(UpgradesManagerTest, ShownFromItsUnlockLevel) {
    upgrades = {MakeUpgrade(0, UpgradeType::QuestSpeed, 1.0f, 0, 5)};
    upgrades[0].UnlockedOnLevel = 1;
    InitManagers();
    EXPECT_FALSE(upgradesManager->CanShow(0));
    playerData.Level = 1;
    EXPECT_TRUE(upgradesManager->CanShow(0));
}

} // namespace
