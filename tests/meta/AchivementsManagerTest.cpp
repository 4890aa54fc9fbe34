/*
 * Checks how achievements gather points from the other managers and how their steps are collected.
 * The points come mostly from real actions, such as adding gold, levelling a generator or
 * finishing a quest, so the event wiring is tested along with the counting. Collecting pays bolts
 * and raises the level by one but leaves the points alone, because each goal is a total since the
 * beginning and not an amount on top of the last one.
 */
#include "support/MetaFixture.h"

namespace {

// Goal and reward are parallel lists read at the achievement's current level, so they need the
// same length. TypeIndex narrows the kind down, for example to one resource or one generator.
AchivementData MakeAchivement(int id, AchivementType type, int typeIndex, std::vector<double> goal,
                              std::vector<double> reward, int unlockedOnLevel = 0) {
    AchivementData data;
    data.ID = id;
    data.Title = "Achievement " + std::to_string(id);
    data.Type = type;
    data.TypeIndex = typeIndex;
    data.Goal = std::move(goal);
    data.Reward = std::move(reward);
    data.UnlockedOnLevel = unlockedOnLevel;
    return data;
}

// The goal at level n is first + n x step, and the single reward is paid at each level.
AchivementData MakeEndless(int id, AchivementType type, double first, double step, double reward) {
    AchivementData data = MakeAchivement(id, type, 0, {first}, {reward});
    data.HasInfiniteGoal = true;
    data.InfiniteGoal = step;
    return data;
}

class AchivementsManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        characterData = {MakeCharacter(0, false), MakeCharacter(1), MakeCharacter(2)};
        questData = {MakeQuest(1, 10, 1)};
        unitData = {MakeUnit(1)};
        generators = {MakeRunningGenerator(0, 1, 1), MakeRunningGenerator(3, 1, 1)};
        for (auto& generator : generators) {
            generator.BaseUpgradeCosts = {1, 0, 0};
        }
        chestData.ChanceForResource = 2;
        // Gold and Bolt, and generators 3 and 0, share a kind and differ only in TypeIndex, so a
        // point given to the wrong one shows up.
        achivements = {MakeAchivement(0, AchivementType::Resource, Gold, {10, 50, 200}, {5, 10, 20}),
                       MakeAchivement(1, AchivementType::Resource, Bolt, {1000}, {1}),
                       MakeAchivement(2, AchivementType::Generator, 3, {2}, {1}),
                       MakeAchivement(3, AchivementType::Generator, 0, {2}, {1}),
                       MakeEndless(4, AchivementType::Quest, 100, 50, 7),
                       MakeAchivement(5, AchivementType::Character, 0, {1, 2}, {3, 4}, 5),
                       MakeAchivement(6, AchivementType::Chest, 0, {1}, {2})};
        InitAll();
    }
    double Bolts() const { return economyData.Resources[Bolt]; }
};

// At 10 gold the first step pays 5 bolts and the goal becomes 50 in total, so 40 more are needed
// and not 50.
TEST_F(AchivementsManagerTest, ALadderStepIsCollectedAtItsGoalAndTheNextGoalIsAHigherTotal) {
    economy->AddResource(Gold, 9);
    EXPECT_FALSE(achivementsManager->CanCollect(0));
    economy->AddResource(Gold, 1);
    EXPECT_TRUE(achivementsManager->CanCollect(0)) << "equality counts";
    EXPECT_TRUE(achivementsManager->AnyAchivementToCollect());
    achivementsManager->CollectAchivement(0);
    EXPECT_EQ(Bolts(), 5);
    EXPECT_EQ(Achivement(0).Level, 1);
    EXPECT_EQ(Achivement(0).CollectedIndex, 0);
    EXPECT_EQ(Achivement(0).CurrentPoints, 10);
    EXPECT_EQ(AchivementsManager::CurrentGoal(Achivement(0)), 50.0);
    EXPECT_FALSE(achivementsManager->CanCollect(0));
    achivementsManager->CollectAchivement(0);
    EXPECT_EQ(Bolts(), 5) << "nothing to collect pays nothing";
    // The reward goes through the economy like any other income, so it raises the resource event
    // again while a collection is under way.
    EXPECT_EQ(Achivement(1).CurrentPoints, 5) << "collected bolts count for the bolt achievement";
}

// The 1000 gold passes all three goals at once, but each call takes a single step, paying 5 + 10 +
// 20 = 35 bolts.
TEST_F(AchivementsManagerTest, AfterTheLastAuthoredStepNothingMoreIsCollected) {
    economy->AddResource(Gold, 1000);
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(achivementsManager->CanCollect(0)) << step;
        achivementsManager->CollectAchivement(0);
    }
    EXPECT_EQ(Bolts(), 35);
    EXPECT_EQ(Achivement(0).Level, 3);
    EXPECT_EQ(AchivementsManager::CurrentGoal(Achivement(0)), std::nullopt);
    EXPECT_EQ(AchivementsManager::CurrentReward(Achivement(0)), std::nullopt);
    economy->AddResource(Gold, 1e9);
    EXPECT_FALSE(achivementsManager->CanCollect(0));
    achivementsManager->CollectAchivement(0);
    EXPECT_EQ(Achivement(0).Level, 3);
    EXPECT_DOUBLE_EQ(Achivement(0).CurrentPoints, 1000 + 1e9) << "it keeps counting";
}

TEST_F(AchivementsManagerTest, ASavedStepOutsideTheLadderOffersNothing) {
    // Far above every goal, so only the check on the level can refuse. The valid steps are 0 to 2,
    // and 3 is the first past the end.
    Achivement(0).CurrentPoints = 1e6;
    for (const int level : {-1, 3, 40}) {
        Achivement(0).Level = level;
        Achivement(0).CollectedIndex = -2;
        EXPECT_FALSE(achivementsManager->CanCollect(0)) << level;
    }
}

// Four goals are met at 100, 150, 200 and 250, so the next one is 100 + 4 x 50 = 300, still for 7
// bolts.
TEST_F(AchivementsManagerTest, AnEndlessLadderGrowsByItsStepAndAlwaysPaysTheFirstReward) {
    for (int quest = 0; quest < 250; ++quest) {
        quests->StartQuest(1, 1);
        quests->AddTicksToAllQuests(10);
        quests->CollectQuest(1);
        while (achivementsManager->CanCollect(4)) {
            achivementsManager->CollectAchivement(4);
        }
    }
    // Goals 100, 150, 200 are reached by 250 quests; 250 itself too.
    EXPECT_EQ(Achivement(4).Level, 4);
    EXPECT_EQ(AchivementsManager::CurrentGoal(Achivement(4)), 300.0);
    EXPECT_EQ(AchivementsManager::CurrentReward(Achivement(4)), 7.0);
}

TEST_F(AchivementsManagerTest, GeneratorLevelsCountOnlyForTheirGenerator) {
    economyData.Resources[Gold] = 100;
    // The argument is the generator's ID. Generator 3 is second in the list, so matching by
    // position would give the points to the wrong achievement or to none.
    generatorsManager->LevelUp(3);
    generatorsManager->LevelUp(3);
    EXPECT_EQ(Achivement(2).CurrentPoints, 2);
    EXPECT_EQ(Achivement(3).CurrentPoints, 0);
}

// Achievement 5 appears from player level 5. The level only decides whether it is shown; points
// and collecting do not wait for it.
TEST_F(AchivementsManagerTest, HiddenAchievementsCountAndCanBeCollected) {
    EXPECT_FALSE(achivementsManager->CanShow(5));
    characters->AddUnlockPoints(1, 10);
    EXPECT_EQ(Achivement(5).CurrentPoints, 1);
    EXPECT_TRUE(achivementsManager->AnyAchivementToCollect());
    playerData.Level = 5;
    EXPECT_TRUE(achivementsManager->CanShow(5));
}

TEST_F(AchivementsManagerTest, ChestsAndSpendingCountAsTheirKindSays) {
    storeData.CardsChests = {1, 0, 0};
    chests->OpenChest(0);
    EXPECT_EQ(Achivement(6).CurrentPoints, 1);
    // Written straight into the record, so no resource event is raised. Spending and removing must
    // not count either, which leaves the gold achievement at 0.
    economyData.Resources[Gold] = 100;
    economy->SpendResourceIfPossible(Gold, 50);
    economy->RemoveResource(Gold, 10);
    EXPECT_EQ(Achivement(0).CurrentPoints, 0);
}

TEST_F(AchivementsManagerTest, LookupsAndCountFollowTheCatalogue) {
    EXPECT_EQ(achivementsManager->AchivementsAmount(), 7);
    EXPECT_EQ(achivementsManager->GetAchivement(4), &Achivement(4));
    EXPECT_EQ(achivementsManager->GetAchivement(99), nullptr);
    EXPECT_FALSE(achivementsManager->CanCollect(99));
}

class NoAchivementsOfAKind : public MetaFixture {};

// Only a chest achievement exists, so character and resource events find nothing to count for and
// must neither fail nor add points elsewhere.
TEST_F(NoAchivementsOfAKind, EventsOfThatKindCountForNothing) {
    characterData = {MakeCharacter(0, false), MakeCharacter(1)};
    achivements = {MakeAchivement(0, AchivementType::Chest, 0, {1}, {1})};
    InitAll();
    characters->AddUnlockPoints(1, 10);
    economy->AddResource(Gold, 5);
    EXPECT_EQ(Achivement(0).CurrentPoints, 0);
}

} // namespace
