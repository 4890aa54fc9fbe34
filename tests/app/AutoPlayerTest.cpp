#include "app/AutoPlayer.h"
#include "app/RunSetup.h"

#include "engine/GameObject.h"
#include "meta/CollectiblesManager.h"
#include "support/GameFixture.h"

#include <algorithm>

namespace {

// A headless game, with no town and so no spots, played by the scripted player.
class AutoPlayerPickupsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        // Videos were just watched, so their gems do not mix with the pick-ups'.
        VideoData& videos = Data().VideoData;
        videos.LastVideoRevardTimestamp = clock->Now();
        videos.LastVideoRevardTimestampChest = clock->Now();
        videos.LastVideoRevardTimestampSkipTime = clock->Now();
        player = &session->world().CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
        player->Init(session->Managers(), session->HasInterface(), nullptr);
    }
    AutoPlayer* player = nullptr;
};

TEST_F(AutoPlayerPickupsTest, CollectsEachPickupAsShownAtMostOneOfAKindAtATime) {
    CollectiblesData& data = Data().CollectiblesData;
    ASSERT_EQ(Manager<CollectiblesManager>().ResourceSpawnersCount(Gold), 0);
    const double gems = Manager<EconomyManager>().Resource(Gems);
    // Two coins and a gem asked for between two of its visits: like a spot, one coin waits.
    Manager<CollectiblesManager>().OnSpawn.Raise(Gold);
    Manager<CollectiblesManager>().OnSpawn.Raise(Gold);
    Manager<CollectiblesManager>().OnSpawn.Raise(Gems);
    RunFrames(3, 0.25f);
    EXPECT_EQ(player->PickupsCollected(), 2);
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems),
              gems + static_cast<double>(data.ResourcesToGet[Gems]));
    const auto& milestones = player->Milestones();
    EXPECT_NE(std::find_if(milestones.begin(), milestones.end(),
                           [](const AutoPlayer::Milestone& m) {
                               return m.Text == "first pick-up collected (100 gold)";
                           }),
              milestones.end());

    // The game's own rhythm brings the next coin, and it is collected at the following visit.
    data.CurrentTicks[Gold] = data.TicksToSpawn[Gold] - 1;
    data.CurrentTicks[Gems] = 0;
    RunFrames(3, 0.25f);
    EXPECT_EQ(player->PickupsCollected(), 3);
}

// With and without the interface, each in a process state of its own (a video's report outlives
// the frame that asked for it).
class AutoPlayerAdverts : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoPlayerAdverts, AreWatchedOnlyWhereNoOneSeesTheGame) {
    const bool withInterface = GetParam();
    GameOptions options;
    options.WithInterface = withInterface;
    StartGame(options);
    // As every mode of the command line attaches it: the session says whether a window shows.
    const AutoPlayer& player = RunSetup::AttachAutoPlayer(*session, nullptr);
    RunFrames(4, 0.25f);
    EXPECT_EQ(player.VideosWatched() > 0, !withInterface);
}

INSTANTIATE_TEST_SUITE_P(Interface, AutoPlayerAdverts, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Shown" : "Headless"; });

} // namespace
