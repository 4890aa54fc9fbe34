// The stories in the whole game on a temporary folder: the authored triggers pick them as the
// town grows, the answers and rewards land, and the finished stories and answers survive a save
// and a restart while the story that was waiting is simply picked again.
#include "core/StoriesDataProvider.h"
#include "meta/StoryManager.h"
#include "support/GameFixture.h"
#include "ui/framework/UIStoryController.h"

#include "engine/GameObject.h"

#include <utility>
#include <vector>

namespace {

class StoryGameTest : public GameFixture {
protected:
    StoriesDataProvider& Stories() {
        return *session->world().Find("Startup")->GetComponent<StoriesDataProvider>();
    }
    std::vector<std::pair<bool, bool>> Flags() {
        std::vector<std::pair<bool, bool>> flags;
        for (const StoryData& story : Stories().StoriesData) {
            flags.emplace_back(story.Finished, story.RightChoicePicked);
        }
        return flags;
    }
    StoryData& Story(int id) { return Stories().StoriesData[static_cast<std::size_t>(id - 1)]; }
    GeneratorData& GeneratorWithId(int id) { return *Manager<GeneratorsManager>().GetGeneratorData(id); }
};

TEST_F(StoryGameTest, AnswersAndFinishedStoriesSurviveARestart) {
    StartGame();
    auto& stories = Manager<StoryManager>();
    EXPECT_NE(session->world().Find("StoryManager"), nullptr);
    RunFrames(4, 0.5f);
    ASSERT_EQ(stories.GetStory(), &Story(1)) << "the welcome story waits from the start";
    const double gold = Manager<EconomyManager>().Resource(Gold);
    stories.StoryFinished(true);
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gold), gold + Story(1).CoinsAmount);
    // The story with the question follows the third building's first level; answering no leads
    // to the gems story rather than the coins one.
    GeneratorWithId(3).CurrentLevel = 1;
    RunFrames(4, 0.5f);
    ASSERT_EQ(stories.GetStory(), &Story(3));
    ASSERT_TRUE(Story(3).HasChoice);
    stories.StoryFinished(false);
    EXPECT_EQ(stories.GetStory(), &Story(5));
    Story(2).RightChoicePicked = true; // a true answer too, so both values make the trip
    const auto played = Flags();
    session->world().SetApplicationFocus(false);

    StartGame();
    EXPECT_FALSE(Data().GameData.NewGame);
    EXPECT_EQ(Flags(), played);
    EXPECT_FALSE(Manager<StoryManager>().StoryReady()) << "the waiting story is not saved";
    RunFrames(4, 0.5f);
    EXPECT_EQ(Manager<StoryManager>().GetStory(), &Story(5)) << "and is picked again by its trigger";
}

TEST_F(StoryGameTest, FacadeForwardsToTheStoryManager) {
    GameOptions options;
    options.WithInterface = true;
    StartGame(options);
    RunFrames(4, 0.5f);
    ASSERT_NE(UIStoryController::Instance, nullptr);
    ASSERT_TRUE(UIStoryController::Instance->StoryReady());
    const StoryData& story = *UIStoryController::Instance->GetStory();
    EXPECT_EQ(&story, &Story(1));
    EXPECT_EQ(UIStoryController::Instance->GetCharacterImage(story, 2),
              Manager<StoryManager>().GetCharacterImage(story, 2));
    UIStoryController::Instance->StoryFinished(true);
    EXPECT_TRUE(Story(1).Finished);
    EXPECT_FALSE(UIStoryController::Instance->StoryReady());
}

} // namespace
