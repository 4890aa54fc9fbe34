/*
 * Runs the whole game with two recorders in place of the real services and checks what reaches
 * each one as consent is given, withdrawn and given again. Standard events go out whatever the
 * consent, while app events need both consent and an SDK that has started, which takes a frame
 * after the first acceptance. Tests therefore run a frame after consenting and clear the recorded
 * calls before the step they measure. The last tests cover the rating prompt and the store page,
 * which share the RateMeVisited flag.
 */
#include "support/GameFixture.h"

#include "engine/platform/DesktopPlatform.h"
#include "heroes/CharactersManager.h"
#include "meta/EventsListener.h"
#include "meta/TownsManager.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/ChestsManager.h"
#include "rewards/IAPStore.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingSocialEvents.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole game, with the standard analytics and the social SDK recorded.
class AnalyticsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto analyticsOwner = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move, because Services becomes the owner and the
        // unique_ptr is left empty. It is valid only while this recorder stays installed.
        analytics = analyticsOwner.get();
        Services::SetAnalytics(std::move(analyticsOwner));
        auto socialOwner = std::make_unique<RecordingSocialEvents>();
        social = socialOwner.get();
        Services::SetSocial(std::move(socialOwner));
    }
    // The recorders must already be installed, as SetUp does, so that they catch what the start
    // itself sends. A test may call this again for a new session, which fetches the new manager
    // and subscribes afresh.
    void Start() {
        StartGame();
        manager = &Manager<AnalyticsManager>();
        Manager<GeneratorsManager>().OnUnlocked.Subscribe([this](int id) { unlocked.push_back(id); });
    }
    // Levels up as the player does, from wherever the level is now.
    void LevelUpTo(int level) {
        auto& player = Manager<PlayerManager>();
        while (player.GetLevel() < level) {
            // Adds exactly the experience still missing, so each pass gains one level and no
            // level's event is skipped.
            player.AddExperience(player.GetExperienceForLevelUp() - player.GetExperience());
            player.TryLevelUp();
        }
    }
    bool Sent(const std::string& event) const {
        return std::any_of(analytics->Events.begin(), analytics->Events.end(),
                           [&event](const RecordingAnalytics::Sent& sent) { return sent.Event == event; });
    }

    RecordingAnalytics* analytics = nullptr;
    RecordingSocialEvents* social = nullptr;
    AnalyticsManager* manager = nullptr;
    std::vector<int> unlocked;
};

TEST_F(AnalyticsManagerTest, WithoutConsentNoAppEventGoesOutButTheStandardEventsDo) {
    Start();
    EXPECT_FALSE(manager->IsConsentGiven());
    EXPECT_TRUE(manager->IsNewGame());
    LevelUpTo(3);
    auto& store = Manager<IAPStore>();
    // OpenChest deals nothing from an empty stock, so a chest has to be added first.
    store.AddChests(0);
    Manager<ChestsManager>().OpenChest(0);
    auto& characters = Data().CharacterTypesData;
    auto locked = std::find_if(characters.begin(), characters.end(),
                               [](const CharacterTypeData& c) { return c.NeedsUnlocking && !c.Unlocked; });
    ASSERT_NE(locked, characters.end());
    // The whole threshold in one grant unlocks the character at once, which is what sends
    // achievement_unlocked.
    Manager<CharactersManager>().AddUnlockPoints(locked->ID, locked->UnlockPointsTreshold);
    ASSERT_TRUE(locked->Unlocked);
    Manager<EventsListener>().OnVideoWatched.Raise();
    // The SDK answers between frames, so without these frames the empty call list below would
    // prove little.
    RunFrames(2, 0.2f);

    EXPECT_FALSE(unlocked.empty()) << "levelling up unlocked generators";
    EXPECT_EQ(social->Initializations, 0);
    EXPECT_TRUE(social->Calls.empty());
    EXPECT_TRUE(Sent("level_up"));
    EXPECT_TRUE(Sent("item_spent"));
    EXPECT_TRUE(Sent("achievement_unlocked"));
}

TEST_F(AnalyticsManagerTest, WithdrawnConsentSwitchesTheSdkOffAndStopsTheAppEventsUntilGivenAgain) {
    Start();
    manager->GiveConsent();
    RunFrames(1, 0.2f);
    social->Calls.clear();
    manager->WithdrawConsent();
    EXPECT_FALSE(Data().GameData.ConsentGiven) << "saved as withdrawn";
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"advertiser id off", "tracking off", "activate app"}));
    social->Calls.clear();
    LevelUpTo(3);
    Manager<EventsListener>().OnVideoWatched.Raise();
    EXPECT_TRUE(social->Calls.empty()) << "no app event without consent";
    EXPECT_TRUE(Sent("level_up")) << "the standard events go on";

    manager->GiveConsent();
    // No frame is needed this time: the SDK has been running since the first consent, so the calls
    // are there at once.
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"advertiser id on", "tracking on", "activate app"}));
    social->Calls.clear();
    LevelUpTo(4);
    // Level 3 was passed without consent and is not made up for later; only level 4 is reported.
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"level_achieved level=4"}));
    EXPECT_EQ(social->Initializations, 1);
}

TEST_F(AnalyticsManagerTest, ANewTownIsOneAppEventSentOnlyWithConsent) {
    Start();
    auto& towns = Manager<TownsManager>();
    // The SDK is running, but the player has taken consent back.
    manager->GiveConsent();
    RunFrames(1, 0.2f);
    manager->WithdrawConsent();
    social->Calls.clear();
    // Setting the level directly, instead of using LevelUpTo, keeps level events out of the calls,
    // so the town's event can be compared alone.
    Data().PlayerData.Level = towns.NewTownLevel();
    towns.FoundNewTown();
    ASSERT_EQ(towns.TownsFounded(), 1);
    EXPECT_TRUE(social->Calls.empty()) << "no app event without consent";

    manager->GiveConsent();
    social->Calls.clear();
    Data().PlayerData.Level = towns.NewTownLevel();
    towns.FoundNewTown();
    // The bonus is a fraction and the event carries whole percent, so 0.25 would be sent as 25.
    // The town number is 2 because the first town counted although its event was held back.
    const long percent = std::lround(towns.TownBonus() * 100.0);
    EXPECT_EQ(social->Calls,
              (std::vector<std::string>{"new_town bonusPercent=" + std::to_string(percent) + " town=2"}));
}

TEST_F(AnalyticsManagerTest, ConsentPartWayThroughSendsOnlyWhatFollowsTheSdksStart) {
    Start();
    LevelUpTo(2);
    manager->GiveConsent();
    EXPECT_TRUE(Data().GameData.ConsentGiven);
    // The SDK answers between frames; a level-up before that is dropped, not queued.
    LevelUpTo(3);
    EXPECT_TRUE(social->Calls.empty());
    RunFrames(1, 0.2f);
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"advertiser id on", "tracking on", "activate app"}));

    social->Calls.clear();
    // Keeps only the generators unlocked from here on; earlier ones were unlocked before the SDK
    // ran and must not be expected.
    unlocked.clear();
    LevelUpTo(6);
    // Accepting a second time must add no call, so nothing is added to the expected list for it.
    manager->GiveConsent();
    Manager<EventsListener>().OnVideoWatched.Raise();
    std::vector<std::string> expected;
    for (int level = 4; level <= 6; ++level) {
        expected.push_back("level_achieved level=" + std::to_string(level));
    }
    ASSERT_FALSE(unlocked.empty()) << "level 6 unlocks a generator";
    for (int id : unlocked) {
        expected.push_back("unlocked_unit buildingIndex=" + std::to_string(id));
    }
    expected.push_back("rewarded_shown");
    std::vector<std::string> calls = social->Calls;
    // Level and unlock events may interleave, so both lists are sorted and only their contents are
    // compared.
    std::sort(calls.begin(), calls.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(social->Initializations, 1) << "started once, however often the player accepts";
}

TEST_F(AnalyticsManagerTest, ConsentFromAnEarlierGameStartsTheSdkAtStart) {
    Start();
    manager->GiveConsent();
    RunFrames(1, 0.2f);
    // Losing focus writes the save that the second Start reads the consent from; the session is
    // dropped only after that.
    session->world().SetApplicationFocus(false);
    session.reset();
    Services::SetSocial(std::make_unique<RecordingSocialEvents>());
    // The member still points to the first session's recorder, so it has to be fetched again from
    // Services.
    social = static_cast<RecordingSocialEvents*>(&Services::Social());
    Start();
    EXPECT_TRUE(manager->IsConsentGiven());
    EXPECT_FALSE(manager->IsNewGame());
    RunFrames(1, 0.2f);
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"advertiser id on", "tracking on", "activate app"}));
}

TEST_F(AnalyticsManagerTest, RateUsIsDueAtLevelsTenAndSixteenUntilTheStorePageIsVisited) {
    struct Case {
        const char* Name;
        bool VisitedBefore;
        bool VisitAtTen;
        std::vector<int> Expected;
    };
    const Case cases[] = {
        {"never visited", false, false, {10, 16}},
        {"visited at ten", false, true, {10}},
        {"visited before", true, false, {}},
    };
    for (const Case& c : cases) {
        Start();
        // Set after Start, so each case has its own value whatever the start left in the flag.
        Data().GameData.RateMeVisited = c.VisitedBefore;
        std::vector<int> due;
        manager->OnRateUsCalled.Subscribe(
            [this, &due] { due.push_back(Manager<PlayerManager>().GetLevel()); });
        LevelUpTo(10);
        if (c.VisitAtTen) {
            manager->OpenStorePage();
        }
        // In the second case level 10 is recorded, the visit sets the flag, and level 16 then
        // passes without a call, leaving {10}.
        LevelUpTo(20);
        EXPECT_EQ(due, c.Expected) << c.Name;
    }
}

TEST_F(AnalyticsManagerTest, TheStorePageIsTheSettingsAddressAndCountsAsAVisit) {
    Services::Settings().StoreListingAddress = "https://example.test/quillbrook";
    Start();
    manager->OpenStorePage();
    // This is the same flag that silences the rating prompt in the test above.
    EXPECT_TRUE(Data().GameData.RateMeVisited);
    const auto& platform = static_cast<DesktopPlatform&>(Services::Platform());
    EXPECT_EQ(platform.Opened(), std::vector<std::string>{"https://example.test/quillbrook"});
}

} // namespace
