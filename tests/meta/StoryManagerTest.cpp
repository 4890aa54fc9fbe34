// The story triggers, the finishing of a story with its answer and rewards, the speakers'
// pictures and the trigger wait, on a story catalogue made in code.
#include "meta/StoryManager.h"
#include "core/StoriesDataProvider.h"
#include "rewards/IAPStore.h"
#include "support/ManagersFixture.h"

#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace {

// Builds a game state with four stories and no triggers; each test adds the triggers it needs,
// calls Init and lets the world step through the manager's wait. The tests go on editing the
// catalogue, the player and the generators after Init, and expect the next check to see those
// edits.
class StoryManagerTest : public ManagersFixture {
protected:
    // Four stories; generator 2 is running at level 1; the player is at level 1.
    void SetUp() override {
        ManagersFixture::SetUp();
        // Generator IDs start at 1 while the vector starts at 0, so generators[1] is the one a
        // trigger reaches with GeneratorID 2.
        generators = {MakeRunningGenerator(1, 1, 1), MakeRunningGenerator(2, 1, 1)};
        InitManagers();
        playerData.Level = 1;
        storeObject = &world.CreateGameObject("IAPStore").AddComponent<IAPStore>();
        storeObject->Init(storeData, *economy);
        stories = &world.CreateGameObject("Stories").AddComponent<StoriesDataProvider>();
        // The characters are sized before the stories take pointers to them. Resizing this list
        // later could move its elements and leave those pointers dangling; the same goes for the
        // stories once triggers point at them.
        stories->CharactersData.resize(2);
        stories->CharactersData[0].Images = {"mayor-0", "mayor-1", "mayor-2", "mayor-3"};
        stories->CharactersData[1].Images = {"odo-0", "odo-1"};
        stories->StoriesData.resize(4);
        for (int i = 0; i < 4; ++i) {
            StoryData& story = stories->StoriesData[static_cast<std::size_t>(i)];
            story.StoryID = i + 1;
            story.Dialogs = {"line"};
            story.Characters = {&stories->CharactersData[0]};
            story.CharactersPoses = {0};
        }
        manager = &world.CreateGameObject("StoryManager").AddComponent<StoryManager>();
    }

    // Story IDs run from 1 to 4 here, so Story(1) is StoriesData[0]. An ID of 0 would wrap round
    // to a huge index.
    StoryData& Story(int id) { return stories->StoriesData[static_cast<std::size_t>(id - 1)]; }

    // Appends a trigger with no condition switched on and returns it for the test to fill in. Set
    // its fields before adding another trigger, since growing the list may move the earlier ones.
    StoryTriggerData& AddTrigger(int triggeredStory) {
        StoryTriggerData& trigger = stories->TriggersData.emplace_back();
        trigger.TriggeredStory = &Story(triggeredStory);
        return trigger;
    }

    // Kept out of SetUp so that a test can prepare stories and triggers first. The manager does
    // not pick a story here; that waits for the first check.
    void Init() { manager->Init(*stories, *player, *generatorsManager, *economy, *storeObject); }

    // One trigger check, as the wait runs it.
    void Check() { world.Step(StoryManager::SecondsBetweenChecks); }

    // The chests a story pays are counted in this record, so the rewards test reads it directly
    // instead of asking the store.
    IAPStoreData storeData;
    // These pointers are null until SetUp takes the addresses of the components it adds to the
    // world; the fixture never deletes them.
    IAPStore* storeObject = nullptr;
    StoriesDataProvider* stories = nullptr;
    StoryManager* manager = nullptr;
};

// A previous-story condition decides alone; without one the generator level decides, and the
// player level counts only when neither of those is required. With level 5 and generator level 10
// required, a level 9 player with a level 9 generator gets no story, although the player level
// alone would be enough.
TEST_F(StoryManagerTest, TriggerConditionsDecideByTheFirstThatApplies) {
    // The rows below fill these members by position, so a member added or moved here has to be
    // matched in each row. The members from requiresLevel to rigthChoice set up the trigger, the
    // later ones the game.
    struct Case {
        std::string name;
        bool requiresLevel;
        int requiredLevel;
        bool requiresGenerator;
        int generatorLevel;
        bool requiresPrevious;
        bool checkChoice;
        bool rigthChoice;
        // The state of the game: player level, generator 2's level, story 1 finished and its answer.
        int playerLevel;
        int generatorTwoLevel;
        bool previousFinished;
        bool previousAnswer;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"no condition never starts", false, 0, false, 0, false, false, false, 50, 50, true, true, false},
        {"player level reached", true, 5, false, 0, false, false, false, 5, 1, false, false, true},
        {"player level short by one", true, 5, false, 0, false, false, false, 4, 1, false, false, false},
        {"level 0 starts at once", true, 0, false, 0, false, false, false, 1, 1, false, false, true},
        {"generator level beats a short player level", true, 5, true, 10, false, false, false, 1, 10, false,
         false, true},
        {"generator short, player level ignored", true, 5, true, 10, false, false, false, 9, 9, false, false,
         false},
        {"previous story unfinished", true, 0, true, 0, true, false, false, 9, 9, false, false, false},
        {"previous story finished, levels ignored", true, 99, true, 99, true, false, false, 1, 1, true, true,
         true},
        {"answer false wanted and given", false, 0, false, 0, true, true, false, 1, 1, true, false, true},
        {"answer false wanted, true given", false, 0, false, 0, true, true, false, 1, 1, true, true, false},
        {"answer true wanted and given", false, 0, false, 0, true, true, true, 1, 1, true, true, true},
        {"answer not checked", false, 0, false, 0, true, false, true, 1, 1, true, false, true},
    };
    Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stories->TriggersData.clear();
        // A waiting story stays until it is finished, so one left from the row before would make a
        // row that expects no story fail.
        stories->StoryWaitingToBeRun = nullptr;
        Story(2).Finished = false;
        StoryTriggerData& trigger = AddTrigger(2);
        trigger.RequiresLevel = c.requiresLevel;
        trigger.RequiredLevel = c.requiredLevel;
        trigger.RequiresGeneratorLevel = c.requiresGenerator;
        trigger.GeneratorID = 2;
        trigger.GeneratorLevel = c.generatorLevel;
        trigger.RequiresPreviousStory = c.requiresPrevious;
        // The required story and the generator ID are filled in for every row, needed or not. The
        // first row, with both levels at 50 and story 1 finished, thus shows that a condition
        // counts only when its flag is on.
        trigger.RequiredStory = &Story(1);
        trigger.CheckChoice = c.checkChoice;
        trigger.RigthChoice = c.rigthChoice;
        playerData.Level = c.playerLevel;
        generators[1].CurrentLevel = c.generatorTwoLevel;
        Story(1).Finished = c.previousFinished;
        Story(1).RightChoicePicked = c.previousAnswer;
        Check();
        EXPECT_EQ(manager->StoryReady(), c.expected);
        EXPECT_EQ(manager->GetStory(), c.expected ? &Story(2) : nullptr);
    }
}

// Follows a chain of three stories: finishing one makes the manager look through the triggers
// again at once, so the next story is ready without another step of the world.
TEST_F(StoryManagerTest, EarlierTriggerWinsAndTheNextWaitsRightAfterFinishing) {
    // Both of these triggers hold at player level 1, so their order in the list is what puts story
    // 1 first.
    AddTrigger(1).RequiresLevel = true;
    AddTrigger(2).RequiresLevel = true;
    // Story 3 follows story 2 answered false.
    StoryTriggerData& followUp = AddTrigger(3);
    followUp.RequiresPreviousStory = true;
    followUp.RequiredStory = &Story(2);
    followUp.CheckChoice = true;
    followUp.RigthChoice = false;
    Story(2).HasChoice = true;
    Init();
    Check();
    ASSERT_EQ(manager->GetStory(), &Story(1));
    // Story 2's trigger holds during this check too, but must not replace the story already
    // waiting.
    Check();
    EXPECT_EQ(manager->GetStory(), &Story(1)) << "a waiting story stays until it is finished";
    manager->StoryFinished(true);
    EXPECT_TRUE(Story(1).Finished);
    EXPECT_FALSE(Story(1).RightChoicePicked) << "a story without a question keeps no answer";
    EXPECT_EQ(manager->GetStory(), &Story(2)) << "picked at once, not at the next wait";
    manager->StoryFinished(false);
    EXPECT_EQ(manager->GetStory(), &Story(3));
    manager->StoryFinished(true);
    EXPECT_FALSE(manager->StoryReady());
    Check();
    EXPECT_FALSE(manager->StoryReady()) << "finished stories never run again";
    manager->StoryFinished(true);
    EXPECT_FALSE(Story(3).RightChoicePicked) << "finishing with no story waiting changes nothing";
}

// Puts a story straight into the waiting place and finishes it, so no trigger plays a part and
// what is paid comes from the reward flags alone.
TEST_F(StoryManagerTest, FinishingPaysTheStorysRewards) {
    struct Case {
        std::string name;
        bool chest;
        bool coins;
        bool gems;
        bool boost;
        int chests;
        double gold;
        double gemsOwned;
    };
    const std::vector<Case> cases = {
        {"chest", true, false, false, false, 1, 0, 0},
        {"coins", false, true, false, false, 0, 250, 0},
        {"gems", false, false, true, false, 0, 0, 7},
        {"all three", true, true, true, false, 1, 250, 7},
        {"boost pays nothing", false, false, false, true, 0, 0, 0},
    };
    Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chests and resources go back to zero for each row. Otherwise the coins row would still
        // count the chest paid in the row before it.
        storeData.CardsChests = std::vector<int>(ChestLevelCount, 0);
        economyData.Resources = std::vector<double>(ResourceKindCount, 0.0);
        StoryData& story = Story(1);
        // A fresh record clears the Finished flag set by the previous row, so the last expectation
        // tests this row's call.
        story = StoryData{};
        story.HasChestReward = c.chest;
        story.HasCoinsReward = c.coins;
        // The amounts are set even when their flags are off: the chest row has 250 coins on offer
        // and still expects 0 gold, which shows that the flag decides.
        story.CoinsAmount = 250;
        story.HasGemsReward = c.gems;
        story.GemsAmount = 7;
        story.StartsTickBoost = c.boost;
        stories->StoryWaitingToBeRun = &story;
        manager->StoryFinished(true);
        // A story's chest is one chest of the first level; the other two levels stay at 0.
        EXPECT_EQ(storeData.CardsChests, (std::vector<int>{c.chests, 0, 0}));
        EXPECT_DOUBLE_EQ(economyData.Resources[Gold], c.gold);
        EXPECT_DOUBLE_EQ(economyData.Resources[Gems], c.gemsOwned);
        EXPECT_TRUE(story.Finished);
    }
}

TEST_F(StoryManagerTest, TheFirstCheckComesTwoSecondsAfterStart) {
    AddTrigger(1).RequiresLevel = true;
    Init();
    // 1.5 and 0.5 add up to exactly 2 in floating point, so the second step lands right on the end
    // of the wait.
    world.Step(1.5f);
    EXPECT_FALSE(manager->StoryReady());
    world.Step(0.5f);
    EXPECT_TRUE(manager->StoryReady());
    // Finish before adding the second trigger: finishing looks through the triggers at once and
    // would pick story 2 here, leaving the repeated wait untested.
    manager->StoryFinished(true);
    AddTrigger(2).RequiresLevel = true;
    // Appended after the immediate check: the endless wait picks it up.
    world.Step(StoryManager::SecondsBetweenChecks);
    EXPECT_EQ(manager->GetStory(), &Story(2));
}

TEST_F(StoryManagerTest, SpeakerPicturesFollowTheLines) {
    StoryData& single = Story(1);
    single.Dialogs = {"a", "b", "c"};
    // Pose 3 is a picture the mayor does have, so getting "mayor-0" below shows that a lone pose
    // is ignored, not that it was out of range.
    single.CharactersPoses = {3};
    StoryData& perLine = Story(2);
    perLine.Dialogs = {"a", "b", "c"};
    perLine.Characters = {&stories->CharactersData[0], &stories->CharactersData[1],
                          &stories->CharactersData[0]};
    perLine.CharactersPoses = {2, 1, 3};
    Init();
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(manager->GetCharacterImage(single, line), "mayor-0") << "a single pose means picture 0";
    }
    EXPECT_EQ(manager->GetCharacterImage(perLine, 0), "mayor-2");
    EXPECT_EQ(manager->GetCharacterImage(perLine, 1), "odo-1");
    EXPECT_EQ(manager->GetCharacterImage(perLine, 2), "mayor-3");
}

} // namespace
