/*
 * Starts the complete game and checks three orders: that of the managers, that in which one tick
 * reaches its subscribers, and that in which a level-up does. The handler orders are inferred from
 * effects: counters sampled in the middle of a tick, and the positions of two entries in the
 * analytics log. Since an event calls its handlers in the order they subscribed, changing when
 * managers subscribe can make the later two tests fail.
 */
#include "support/GameFixture.h"

#include "engine/GameObject.h"
#include "heroes/AdventuresManager.h"
#include "heroes/QuestsManager.h"
#include "meta/CollectiblesManager.h"
#include "rewards/AnalyticsManager.h"

#include <algorithm>

namespace {

// The complete start-up on a temporary folder: every manager object, the order they are made
// and initialised in, and the orders their subscriptions end up in.
class StartupOrderTest : public GameFixture {};

// Both lists hold the same 24 names in different orders. TownsManager, for instance, is made last
// but initialised sixth, before GeneratorsManager. A new manager therefore needs a place in each
// list.
TEST_F(StartupOrderTest, EveryManagerIsCreatedThenInitialisedInItsPlace) {
    StartGame();
    const std::vector<std::string> created = {
        "PersistencyManager", "TickManager",         "CharactersManager",   "GeneratorsManager",
        "EconomyManager",     "QuestsManager",       "PlayerManager",       "StoryManager",
        "IAPStore",           "VideoManager",        "ChestManager",        "PremiumCurrencyManager",
        "AnalyticsManager",   "CollectiblesManager", "DailyRewardsManager", "UpgradesManager",
        "AchivementsManager", "EventsListener",      "TimeSkipManager",     "HeroesManager",
        "AdventuresManager",  "HeroTeamManager",     "RewardsManager",      "TownsManager"};
    const std::vector<std::string> roots = session->world().RootObjectNames();
    const auto first = std::find(roots.begin(), roots.end(), created.front());
    ASSERT_NE(first, roots.end());
    // Without this check, a world with too few root objects would send the range below past the
    // end of the vector.
    ASSERT_GE(roots.end() - first, static_cast<std::ptrdiff_t>(created.size()));
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(created.size())), created)
        << "the managers are made one after another, before any object of the other scenes";

    const std::vector<std::string> initialised = {"PersistencyManager",  "TickManager",
                                                  "EconomyManager",      "PlayerManager",
                                                  "UpgradesManager",     "TownsManager",
                                                  "GeneratorsManager",   "CharactersManager",
                                                  "QuestsManager",       "IAPStore",
                                                  "VideoManager",        "ChestManager",
                                                  "StoryManager",        "PremiumCurrencyManager",
                                                  "CollectiblesManager", "DailyRewardsManager",
                                                  "AnalyticsManager",    "TimeSkipManager",
                                                  "AchivementsManager",  "EventsListener",
                                                  "HeroesManager",       "HeroTeamManager",
                                                  "RewardsManager",      "AdventuresManager"};
    EXPECT_EQ(Startup().InitialisationOrder(), initialised);
    EXPECT_EQ(session->world().LoadedScenes(),
              (std::vector<std::string>{GameSession::StartScene, GameSession::InterfaceScene,
                                        GameSession::MainScene}));
}

TEST_F(StartupOrderTest, ATickReachesTheGeneratorsThenQuestsThenPickUpsThenTheAdventure) {
    StartGame();
    DataProvider& data = Data();
    // The count catches a subscriber added or lost anywhere, which the order check below could
    // miss because it samples only the quests, the pick-ups and the adventure.
    EXPECT_EQ(Manager<TickManager>().OnTick.SubscriberCount(), data.GeneratorsData.size() + 3)
        << "one subscriber per generator, then quests, pick-ups and the adventure";

    QuestUnitData& unit = data.QuestUnitsData[0];
    // A new game may not have opened this unit yet, so it is unlocked by hand before being sent on
    // a quest.
    unit.Unlocked = true;
    Manager<QuestsManager>().StartQuest(unit.ID, data.QuestsData[0].ID);
    ASSERT_TRUE(unit.IsOnQuest());
    auto& adventures = Manager<AdventuresManager>();
    adventures.StartNextAdventure(0);
    ASSERT_TRUE(adventures.AdventureRunning());
    // The next tick asks for a coin; what the others have counted by then shows who ticked first.
    data.CollectiblesData.CurrentTicks[Gold] = data.CollectiblesData.TicksToSpawn[Gold] - 1;
    // -1 stands for "no coin was asked for". Starting at 0 would let the adventure check pass even
    // if the handler never ran, since 0 is the value expected there.
    int questTicksAtSpawn = -1;
    int adventureTicksAtSpawn = -1;
    Manager<CollectiblesManager>().OnSpawn.Subscribe([&](int resource) {
        // Other resources raise the same event, and a spawn of one of them must not overwrite the
        // sampled counters.
        if (resource == Gold) {
            questTicksAtSpawn = unit.CurrentQuestTicks;
            adventureTicksAtSpawn = adventures.CurrentAdventure()->CurrentAdventureTime;
        }
    });
    // A tick needs more than one full tick length, and a frame gives at most one tick. One and a
    // half lengths therefore bring exactly one, so each counter can rise by no more than 1.
    RunFrames(1, TickManager::TickTime * 1.5f);
    EXPECT_EQ(questTicksAtSpawn, 1) << "the quests had their tick before the pick-ups";
    EXPECT_EQ(adventureTicksAtSpawn, 0) << "the adventure has its tick after the pick-ups";
    EXPECT_EQ(adventures.CurrentAdventure()->CurrentAdventureTime, 1);
}

TEST_F(StartupOrderTest, TheGeneratorsHearOfALevelUpBeforeTheAnalytics) {
    StartGame();
    // Consent is given before the level-ups, so that the entries compared below are written to the
    // log.
    Manager<AnalyticsManager>().GiveConsent();
    RunFrames(1, 0.016f);
    DataProvider& data = Data();
    auto& player = Manager<PlayerManager>();
    // The iterator points into the live generator data, so the loop below sees the unlock as soon
    // as the level-up handler makes it.
    const auto locked = std::find_if(data.GeneratorsData.begin(), data.GeneratorsData.end(),
                                     [](const GeneratorData& generator) { return !generator.Unlocked; });
    ASSERT_NE(locked, data.GeneratorsData.end());
    while (!locked->Unlocked) {
        // Adding exactly the experience asked for lets each pass try one level-up, so the loop
        // stops at the level that opens this generator.
        player.AddExperience(player.GetExperienceForLevelUp());
        player.TryLevelUp();
    }
    // The generators, first to hear of the level, unlock theirs and the hub reports it to the
    // analytics before the analytics' own level handler runs.
    const std::string log = saveFolder.Read("analytics.log");
    // The closing brace belongs to the search text: without it, level 2 would also match the entry
    // for level 20. The building index below ends the same way.
    const std::string level =
        "\"app_event\":\"level_achieved\",\"level\":" + std::to_string(locked->UnlockedOnLevel) + "}";
    const std::string unlocked =
        "\"app_event\":\"unlocked_unit\",\"buildingIndex\":" + std::to_string(locked->ID) + "}";
    ASSERT_NE(log.find(level), std::string::npos) << log;
    ASSERT_NE(log.find(unlocked), std::string::npos) << log;
    // Entries are appended as they happen, so the smaller offset is the earlier report.
    EXPECT_LT(log.find(unlocked), log.find(level)) << log;
}

} // namespace
