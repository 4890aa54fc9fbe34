/*
 * Compares two catalogues field by field to show that live state came through a save and a load
 * unchanged. The two arguments are not interchangeable: the expected side is read as a running
 * game, with pointers to its quests and adventures, and the actual side as freshly loaded data,
 * where those links are still plain IDs. The checks are EXPECTs, so one run reports every field
 * that differs instead of stopping at the first.
 */
#pragma once

#include "persistence/SaveTestFixture.h"

#include <gtest/gtest.h>

#include <string>

// Every live field the file carries, compared record by record.
inline void ExpectSameLiveState(const TestCatalogue& expected, const TestCatalogue& actual) {
    // Records are paired by index and the expected side sets the length of each loop, so both
    // catalogues must be built with the same records in the same order.
    for (std::size_t i = 0; i < expected.Data.GeneratorsData.size(); ++i) {
        // Names the generator in a failure message, since the compared values alone would not tell
        // which record differs.
        SCOPED_TRACE("generator " + std::to_string(i));
        const GeneratorData& want = expected.Data.GeneratorsData[i];
        const GeneratorData& got = actual.Data.GeneratorsData[i];
        EXPECT_EQ(got.BeingUpgraded, want.BeingUpgraded);
        EXPECT_EQ(got.CurrentLevel, want.CurrentLevel);
        EXPECT_EQ(got.CurrentTier, want.CurrentTier);
        EXPECT_EQ(got.CurrentUpgradeTicks, want.CurrentUpgradeTicks);
        // The stored resources are compared as a whole, so a different number of entries fails as
        // well as a different amount.
        EXPECT_EQ(got.StoredResources, want.StoredResources);
        EXPECT_EQ(got.CurrentGenerateTicks, want.CurrentGenerateTicks);
        EXPECT_EQ(got.Active, want.Active);
        EXPECT_EQ(got.Unlocked, want.Unlocked);
    }
    for (std::size_t i = 0; i < expected.Data.CharacterTypesData.size(); ++i) {
        EXPECT_EQ(actual.Data.CharacterTypesData[i].Unlocked, expected.Data.CharacterTypesData[i].Unlocked);
        EXPECT_EQ(actual.Data.CharacterTypesData[i].UnlockPoints,
                  expected.Data.CharacterTypesData[i].UnlockPoints);
    }
    for (std::size_t i = 0; i < expected.Data.QuestUnitsData.size(); ++i) {
        const QuestUnitData& want = expected.Data.QuestUnitsData[i];
        EXPECT_EQ(actual.Data.QuestUnitsData[i].Unlocked, want.Unlocked);
        EXPECT_EQ(actual.Data.QuestUnitsData[i].CurrentQuestTicks, want.CurrentQuestTicks);
        // A loaded unit carries only the ID of its quest, so the live quest is turned into its ID
        // first. A unit on the quest with ID 7 must load 7, and an idle one 0; IsOnQuest is asked
        // first so that CurrentQuest is not followed for an idle unit.
        EXPECT_EQ(actual.Data.QuestUnitsData[i].LoadedQuestId, want.IsOnQuest() ? want.CurrentQuest->ID : 0);
    }
    for (std::size_t i = 0; i < expected.Stories.StoriesData.size(); ++i) {
        EXPECT_EQ(actual.Stories.StoriesData[i].Finished, expected.Stories.StoriesData[i].Finished);
        EXPECT_EQ(actual.Stories.StoriesData[i].RightChoicePicked,
                  expected.Stories.StoriesData[i].RightChoicePicked);
    }
    for (std::size_t i = 0; i < expected.Data.UpgradesData.size(); ++i) {
        EXPECT_EQ(actual.Data.UpgradesData[i].Level, expected.Data.UpgradesData[i].Level);
    }
    // Level, points and collected index are checked separately, because progress towards an
    // achievement and the collecting of its reward are stored as separate values.
    for (std::size_t i = 0; i < expected.Data.AchivementsData.size(); ++i) {
        const AchivementData& want = expected.Data.AchivementsData[i];
        EXPECT_EQ(actual.Data.AchivementsData[i].Level, want.Level);
        EXPECT_EQ(actual.Data.AchivementsData[i].CurrentPoints, want.CurrentPoints);
        EXPECT_EQ(actual.Data.AchivementsData[i].CollectedIndex, want.CollectedIndex);
    }
    for (std::size_t i = 0; i < expected.Heroes.HeroesData.size(); ++i) {
        EXPECT_EQ(actual.Heroes.HeroesData[i].CurrentLevel, expected.Heroes.HeroesData[i].CurrentLevel);
        EXPECT_EQ(actual.Heroes.HeroesData[i].Unlocked, expected.Heroes.HeroesData[i].Unlocked);
    }
    for (std::size_t i = 0; i < expected.Heroes.HeroTeamsData.size(); ++i) {
        const HeroTeamData& want = expected.Heroes.HeroTeamsData[i];
        EXPECT_EQ(actual.Heroes.HeroTeamsData[i].AssignedHeroes, want.AssignedHeroes);
        // A team without an adventure must load -1, unlike the quest units above, where 0 stands
        // for none.
        EXPECT_EQ(actual.Heroes.HeroTeamsData[i].CurrentAdventureID,
                  want.CurrentAdventure != nullptr ? want.CurrentAdventure->ID : -1);
    }
    for (std::size_t i = 0; i < expected.Heroes.AdventuresData.size(); ++i) {
        const AdventureData& want = expected.Heroes.AdventuresData[i];
        EXPECT_EQ(actual.Heroes.AdventuresData[i].CurrentAdventureTime, want.CurrentAdventureTime);
        // The same link seen from the adventure's side. Team and adventure each store the other's
        // ID, so both directions are checked; one could be lost while the other survives.
        EXPECT_EQ(actual.Heroes.AdventuresData[i].TeamOnAdventureID,
                  want.TeamOnAdventure != nullptr ? want.TeamOnAdventure->ID : -1);
    }
    // Resources and experience are compared exactly, with no tolerance, so the saved text must
    // keep enough digits to give back the same doubles.
    EXPECT_EQ(actual.Data.EconomyData.Resources, expected.Data.EconomyData.Resources);
    EXPECT_EQ(actual.Data.PlayerData.Level, expected.Data.PlayerData.Level);
    EXPECT_EQ(actual.Data.PlayerData.Exp, expected.Data.PlayerData.Exp);
    // Each kind of video reward has its own timestamp, checked on its own so that two swapped
    // fields show up when their values differ. Test data should therefore give them different
    // values.
    EXPECT_EQ(actual.Data.VideoData.LastVideoRevardTimestamp,
              expected.Data.VideoData.LastVideoRevardTimestamp);
    EXPECT_EQ(actual.Data.VideoData.LastVideoRevardTimestampChest,
              expected.Data.VideoData.LastVideoRevardTimestampChest);
    EXPECT_EQ(actual.Data.VideoData.LastVideoRevardTimestampSkipTime,
              expected.Data.VideoData.LastVideoRevardTimestampSkipTime);
    EXPECT_EQ(actual.Data.VideoData.AchivementVideoConsumed, expected.Data.VideoData.AchivementVideoConsumed);
    EXPECT_EQ(actual.Data.GameData.ConsentGiven, expected.Data.GameData.ConsentGiven);
    EXPECT_EQ(actual.Data.GameData.RateMeVisited, expected.Data.GameData.RateMeVisited);
    EXPECT_EQ(actual.Data.GameData.DailyRewardIndex, expected.Data.GameData.DailyRewardIndex);
    EXPECT_EQ(actual.Data.GameData.LastDailyRewardCollectedTimestamp,
              expected.Data.GameData.LastDailyRewardCollectedTimestamp);
    EXPECT_EQ(actual.Data.IAPStoreData.CardsChests, expected.Data.IAPStoreData.CardsChests);
    EXPECT_EQ(actual.Data.IAPStoreData.LastTimePromoWasProposed,
              expected.Data.IAPStoreData.LastTimePromoWasProposed);
    // The main hero's adventure is compared directly on both sides, without the step from pointer
    // to ID that the teams need.
    EXPECT_EQ(actual.Heroes.MainHeroData.CurrentAdventure, expected.Heroes.MainHeroData.CurrentAdventure);
    EXPECT_EQ(actual.Heroes.MainHeroData.AdventureRunning, expected.Heroes.MainHeroData.AdventureRunning);
}
