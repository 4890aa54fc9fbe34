// The whole game on a temporary folder: quests run and are collected, chests opened and their
// cards claimed, achievements collected through the managers; the game saves, restarts from the
// file and finds the same state.
#include "heroes/CharactersManager.h"
#include "heroes/QuestsManager.h"
#include "meta/AchivementsManager.h"
#include "rewards/ChestsManager.h"
#include "rewards/IAPStore.h"
#include "support/GameFixture.h"
#include "ui/framework/UIAchivementsController.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIChestsController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIQuestsController.h"

#include "engine/GameObject.h"
#include "engine/LogFileAnalytics.h"

namespace {

class QuestsAndChestsGameTest : public GameFixture {
protected:
    // Holds plain values and no pointers into the game, so a snapshot taken before a restart can
    // be compared with one taken after it.
    struct Snapshot {
        std::vector<std::tuple<bool, int, int>> units;
        std::vector<std::pair<bool, int>> characters;
        std::vector<int> chests;
        std::vector<std::tuple<int, int, double>> achivements;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        Snapshot snapshot;
        for (const auto& unit : Data().QuestUnitsData) {
            // An idle unit is recorded as 0. The check comes first because CurrentQuest is
            // followed only for a unit on a quest, and the ID is kept because an address means
            // nothing after a restart.
            snapshot.units.emplace_back(unit.Unlocked, unit.IsOnQuest() ? unit.CurrentQuest->ID : 0,
                                        unit.CurrentQuestTicks);
        }
        for (const auto& character : Data().CharacterTypesData) {
            snapshot.characters.emplace_back(character.Unlocked, character.UnlockPoints);
        }
        snapshot.chests = Data().IAPStoreData.CardsChests;
        for (const auto& achivement : Data().AchivementsData) {
            snapshot.achivements.emplace_back(achivement.Level, achivement.CollectedIndex,
                                              achivement.CurrentPoints);
        }
        return snapshot;
    }
};

TEST_F(QuestsAndChestsGameTest, PlayedStateSurvivesASaveAndARestart) {
    StartGame();
    // These references belong to the session just started. After the second StartGame the managers
    // are fetched again instead of being reached through them.
    auto& quests = Manager<QuestsManager>();
    auto& chests = Manager<ChestsManager>();
    auto& store = Manager<IAPStore>();
    auto& achivements = Manager<AchivementsManager>();
    EXPECT_NE(session->world().Find("ChestManager"), nullptr);
    // The first building stands, so the first boat docks on the next tick.
    Data().GeneratorsData[0].CurrentTier = 1;
    RunFrames(2, 0.3f);
    // The rest of the test needs unit 1 in the fleet, so it stops here if the boat has not docked.
    ASSERT_TRUE(quests.QuestUnitUnlocked(1));
    int questsDone = 0;
    // Each round hands out the full authored length, which is enough to finish, and collecting
    // frees the unit so that the next start is accepted.
    for (int round = 0; round < 12; ++round) {
        quests.StartQuest(1, 1);
        quests.AddTicksToAllQuests(quests.TicksToComplete(1));
        quests.CollectQuest(1);
        ++questsDone;
    }
    store.AddChests(0);
    // Two chests are added and one is opened, so the snapshot has a chest count above zero to
    // carry over.
    store.AddChests(0);
    ASSERT_TRUE(chests.OpenChest(0).has_value());
    for (int card = 0; card < 3; ++card) {
        chests.ClaimCard(card);
    }
    // Every achievement is tried, ready or not, since collecting does nothing below the goal. The
    // ones that pay move their level and collected index, which gives the snapshot more to
    // compare.
    for (int id = 0; id < achivements.AchivementsAmount(); ++id) {
        achivements.CollectAchivement(id);
    }
    // One unit left on a quest halfway through.
    quests.StartQuest(1, 2);
    quests.AddTicksToAllQuests(100);
    EXPECT_EQ(Data().AchivementsData[5].CurrentPoints, questsDone) << "quests count for their achievement";
    EXPECT_EQ(Data().AchivementsData[4].CurrentPoints, 1) << "and the chest for its own";
    const Snapshot played = Take();
    // Losing the focus writes the save that the next StartGame reads. The clock is not advanced in
    // between, so no time away is added and the tick counts must match exactly.
    session->world().SetApplicationFocus(false);

    StartGame();
    EXPECT_FALSE(Data().GameData.NewGame);
    EXPECT_EQ(Take(), played);
    // A save can carry only the quest's ID, so loading has to point the unit at the record in the
    // new catalogue. Quest 2 sits at index 1.
    EXPECT_EQ(Manager<QuestsManager>().GetQuestUnitData(1)->CurrentQuest, &Data().QuestsData[1]);
    EXPECT_TRUE(saveFolder.Exists(LogFileAnalytics::FileName)) << "the chest was reported";
}

// Time away arrives by two routes: regaining the focus in a running session, and starting again
// from the save. The test takes one after the other and checks the quest's ticks each time.
TEST_F(QuestsAndChestsGameTest, TheTimeAwayReachesRunningQuestsOnReturningAndAtStart) {
    // With one-second ticks, seconds away and quest ticks are the same number: three hours are
    // 10800 ticks. The edit has to come before StartGame, which reads the catalogue.
    catalogue.Edit("game.json", [](auto& json) { json["GameData"]["TickTimer"] = 1.0; });
    StartGame();
    Data().GeneratorsData[0].CurrentTier = 1;
    RunFrames(2, 1.1f);
    auto& quests = Manager<QuestsManager>();
    quests.StartQuest(1, 1);
    const int before = quests.GetQuestUnitData(1)->CurrentQuestTicks;
    session->world().SetApplicationFocus(false);
    clock->Advance(3 * 3600.0);
    session->world().SetApplicationFocus(true);
    const int returned = quests.GetQuestUnitData(1)->CurrentQuestTicks;
    EXPECT_GE(returned - before, 3 * 3600) << "quests get the whole time away, not the generators' cap";
    // Saves once more so that the 600 seconds that follow are credited at start-up, on top of the
    // ticks already received.
    session->world().SetApplicationFocus(false);
    clock->Advance(600);
    StartGame();
    EXPECT_EQ(Manager<QuestsManager>().GetQuestUnitData(1)->CurrentQuestTicks, returned + 600);
}

// The facades, woken with the interface scene, forward to the managers unchanged.
TEST_F(QuestsAndChestsGameTest, FacadesFindTheirManagersAndForward) {
    GameOptions options;
    options.WithInterface = true;
    StartGame(options);
    int unlocks = 0;
    UICharactersController::Instance->CharacterUnlocked.Subscribe([&] { ++unlocks; });
    // Ten points are enough to win character 3, and the facade must pass the event on exactly
    // once.
    Manager<CharactersManager>().AddUnlockPoints(3, 10);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(UICharactersController::Instance->IsUnlocked(3));
    EXPECT_EQ(UICharactersController::Instance->Name(3), Data().CharacterTypesData[3].Name);
    // The facade takes a quest ID while the data is indexed by position, so quest 1 is compared
    // with entry 0.
    EXPECT_EQ(UIQuestsController::Instance->QuestName(1), Data().QuestsData[0].Name);
    EXPECT_EQ(UIQuestsController::Instance->TicksToComplete(1), Data().QuestsData[0].TimeToComplete);
    // Enough gems for both purchases below. One single chest and one pack should then add up to 1
    // + ChestsPackAmount.
    Data().EconomyData.Resources[Gems] = 1000;
    UIIAPStoreController::Instance->MakeChestPurchase(0, 1);
    UIIAPStoreController::Instance->BuyChestsPack();
    EXPECT_EQ(UIIAPStoreController::Instance->ChestsAmount(0), 1 + Data().IAPStoreData.ChestsPackAmount);
    EXPECT_TRUE(UIChestsController::Instance->OpenChest(0).has_value());
    EXPECT_EQ(UIAchivementsController::Instance->AchivementsAmount(),
              static_cast<int>(Data().AchivementsData.size()));
    // Comparing addresses shows that the facade hands out the live record and not a copy.
    EXPECT_EQ(UIAchivementsController::Instance->AchivementData(6), &Data().AchivementsData[6]);
    EXPECT_EQ(Data().AchivementsData[6].CurrentPoints, 1) << "the unlock counted through the hub";
}

} // namespace
