/*
 * Checks how callbacks gathered in the hub's lists reach the managers that raise the events. A
 * test subscribes inside the function it hands to InitAll, before the lists are passed on; from
 * then on the sources call those callbacks themselves, and later changes to the hub no longer
 * matter. Each callback appends a line of text to `calls`, so comparing that vector checks order
 * and number at once, and tests with several actions clear it between them.
 */
#include "support/MetaFixture.h"

namespace {

class EventsListenerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        characterData = {MakeCharacter(0, false), MakeCharacter(1)};
        questData = {MakeQuest(1, 10, 1)};
        unitData = {MakeUnit(1)};
        generators = {MakeRunningGenerator(0, 1, 4), MakeGenerator(1)};
        generators[0].BaseUpgradeCosts = {1, 0, 0};
        // Reaching player level 1 unlocks generator 1, which lets the level-up test see the unlock
        // reported before the level itself.
        generators[1].UnlockedOnLevel = 1;
        storeData.CardsChests = {1, 0, 0};
        economyData.Resources = {1000, 0, 0, 0};
        chestData.ChanceForResource = 2;
    }

    // Stands for a second observer that subscribes to every hub event after achievements.
    void SubscribeObserver(const std::string& name) {
        // The name is captured by copy, because the callbacks run long after this call, when the
        // caller's string is gone.
        hub->OnCharacterUnlocked.Subscribe([this, name] { calls.push_back(name + " character"); });
        hub->OnChestOpen.Subscribe([this, name] { calls.push_back(name + " chest"); });
        hub->OnPlayerLevelUp.Subscribe(
            [this, name](int level) { calls.push_back(name + " level " + std::to_string(level)); });
        // Reads the level at the moment of the call, so the text shows whether listeners hear of
        // it before or after the change. Using the id as a position works because generators 0 and
        // 1 sit at those positions.
        hub->OnGeneratorLevelUp.Subscribe([this, name](int id) {
            calls.push_back(name + " generator level " + std::to_string(id) + " at " +
                            std::to_string(generators[static_cast<std::size_t>(id)].CurrentLevel));
        });
        hub->OnGeneratorUnlocked.Subscribe(
            [this, name](int id) { calls.push_back(name + " generator unlocked " + std::to_string(id)); });
        hub->OnQuestCompleted.Subscribe([this, name] { calls.push_back(name + " quest"); });
        // `economy` is looked up through the fixture when the event fires, so it need not be set
        // yet when subscribing.
        hub->OnResourceAdded.Subscribe([this, name](EconomyManager& sender, const AddResourceEvent& added) {
            EXPECT_EQ(&sender, economy);
            calls.push_back(name + " resource " + std::to_string(added.ResourceIndex));
        });
    }

    std::vector<std::string> calls;
};

TEST_F(EventsListenerTest, SubscribersGatheredBeforeInitAreCalledByTheSourcesInOrder) {
    InitAll(0, [this] {
        SubscribeObserver("first");
        SubscribeObserver("second");
    });
    generatorsManager->LevelUp(0);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first generator level 0 at 4", "second generator level 0 at 4"}))
        << "told while the level still reads 4";
    calls.clear();
    chests->OpenChest(0);
    // Opening a chest may report further events, such as what it grants, so only the first two
    // entries are checked.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "first chest");
    EXPECT_EQ(calls[1], "second chest");
    calls.clear();
    // Ten points are enough to unlock character 1, so each observer is told once.
    characters->AddUnlockPoints(1, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"first character", "second character"}));
    calls.clear();
    quests->StartQuest(1, 1);
    // Ten ticks cover the quest's whole duration, so that it can be collected next.
    quests->AddTicksToAllQuests(10);
    quests->CollectQuest(1);
    ASSERT_GE(calls.size(), 2u);
    // Counted from the end, so events reported earlier in the collection do not disturb the check.
    EXPECT_EQ(calls[calls.size() - 2], "first quest");
    EXPECT_EQ(calls.back(), "second quest");
    calls.clear();
    economy->RemoveResource(Gold, 1.0);
    economy->SpendResourceIfPossible(Gold, 0.0);
    EXPECT_TRUE(calls.empty()) << "spending tells nobody";
    economy->AddResource(Gems, 1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first resource 1", "second resource 1"}));
}

TEST_F(EventsListenerTest, APlayerLevelUpReachesTheUnlockCheckFirstThenTheHubThenLaterSubscribers) {
    InitAll(0, [this] { SubscribeObserver("hub"); });
    // Subscribed on the player itself after InitAll, so it stands behind the hub's callback in the
    // same list and is called last.
    player->OnLeveledUp.Subscribe(
        [this](int level) { calls.push_back("interface level " + std::to_string(level)); });
    playerData.Exp = 100;
    player->TryLevelUp();
    EXPECT_EQ(calls, (std::vector<std::string>{"hub resource 0", "hub generator unlocked 1", "hub level 1",
                                               "interface level 1"}));
}

TEST_F(EventsListenerTest, NothingSubscribedAfterInitReachesASource) {
    InitAll(0, [this] { SubscribeObserver("early"); });
    SubscribeObserver("late");
    // Subscribing and removing again after InitAll must leave the sources untouched too, hence no
    // "late token" in the result.
    const auto token = hub->OnQuestCompleted.Subscribe([this] { calls.push_back("late token"); });
    hub->OnQuestCompleted.Unsubscribe(token);
    economy->AddResource(Gold, 1.0);
    characters->AddUnlockPoints(1, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"early resource 0", "early character"}));
}

TEST_F(EventsListenerTest, UnsubscribingFromTheHubAfterInitRemovesNothingFromASource) {
    Event<>::Token token = 0;
    InitAll(0, [this, &token] {
        token = hub->OnCharacterUnlocked.Subscribe([this] { calls.push_back("kept"); });
    });
    // The token belongs to the hub's list. The source holds its own subscription by now, so the
    // callback still runs.
    hub->OnCharacterUnlocked.Unsubscribe(token);
    characters->AddUnlockPoints(1, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(EventsListenerTest, AnEmptyListAddsNoSubscriberToItsSource) {
    InitAll();
    // Achievements subscribe to the other lists; nobody listens for unlocked generators.
    EXPECT_FALSE(generatorsManager->OnUnlocked.HasSubscribers());
    // The one subscriber is the achievements' own; an empty hub list must not add a second.
    EXPECT_EQ(quests->OnQuestCompleted.SubscriberCount(), 1u);
}

} // namespace
