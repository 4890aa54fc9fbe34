#include "ui/InterfaceFixture.h"

#include "engine/widgets/Animator.h"
#include "generators/GeneratorData.h"
#include "ui/framework/UIDailyRewardsController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIStoryController.h"
#include "ui/main/UILevelUpPanel.h"
#include "ui/main/UIRewardCollectionAnimator.h"
#include "ui/main/UIUpgradingGeneratorPanel.h"

namespace {

// Another subsystem's panel, registered as open.
class StandInPanel : public UIPanel {
public:
    // Only the register is touched, which is enough for the root to count this panel as open or
    // closed.
    void OpenPanel() override { SetPanel(); }
    void ClosePanel() override { ClearPanel(); }
    void RefreshObject() override {}
};

class UIManagerTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        // The story rule is one of the subjects: the stories are left untold.
        StartInterface({}, true, true);
        root = &Widget<UIManager>(UIManager::ObjectName);
    }
    // Leaves the level-up possible but not taken, so that the root has a reason to open its panel.
    // It needs the interface started.
    void MakeLevelUpPossible() {
        auto& player = Manager<PlayerManager>();
        player.AddExperience(player.GetExperienceForLevelUp());
        ASSERT_TRUE(player.CanLevelUp());
    }
    // Points into the scene, which owns the object; set by SetUp.
    UIManager* root = nullptr;
};

// The clock stands at 4.8 s at the first check and 5.6 s at the second. The other panel is still
// open then, so the level-up has to replace it instead of waiting for it to close.
TEST_F(UIManagerTest, LevelUpPopsUpOnlyAfterTheLoadingWaitAndOverAnOpenPanel) {
    MakeLevelUpPossible();
    auto& other = world().CreateGameObject("StandInPromo").AddComponent<StandInPanel>();
    other.OpenPanel();
    RunFrames(24, 0.2f);
    EXPECT_EQ(UIObject::ActivePanel, &other) << "no level-up before five seconds";
    RunFrames(4, 0.2f);
    ASSERT_NE(root->LevelUpPanel, nullptr);
    EXPECT_EQ(UIObject::ActivePanel, static_cast<UIObject*>(root->LevelUpPanel));
}

// The stories are marked told first; otherwise a waiting dialog could take the register once the
// loading wait is over.
TEST_F(UIManagerTest, GeneratorUnderUpgradeOpensTheUpgradePanelNeverTheLevelPanel) {
    MarkStoriesTold(world());
    SkipLoading();
    const int id = Manager<GeneratorsManager>().UnlockedGenerators().front();
    UIGeneratorsController::Instance->GetDataForID(id)->BeingUpgraded = true;
    root->OpenGeneratorPanel(id);
    EXPECT_EQ(UIObject::ActivePanel, static_cast<UIObject*>(root->UpgradingGeneratorPanel));
}

TEST_F(UIManagerTest, OnlyGemsShowTheCollectAnimation) {
    Animator& animator = *root->RewardCollectorAnimator->CollectAnimator;
    root->ShowCollectAnimation(false, 100);
    EXPECT_EQ(animator.TriggerCount("ShowCoin"), 0);
    EXPECT_EQ(animator.TriggerCount("ShowGem"), 0);
    root->ShowCollectAnimation(true, 5);
    EXPECT_EQ(animator.TriggerCount("ShowGem"), 1);
}

TEST_F(UIManagerTest, AWaitingStoryPopsUpAfterTheLoadingWaitWhenNoPanelIsOpen) {
    auto& dialog = world().CreateGameObject("StandInDialog").AddComponent<StandInPanel>();
    // The root opens whatever DialogPanel points to, so swapping the pointer is enough to watch
    // the story rule.
    root->DialogPanel = &dialog;
    RunFrames(15, 0.2f);
    ASSERT_TRUE(UIStoryController::Instance->StoryReady()) << "a new game has a story waiting";
    EXPECT_EQ(UIObject::ActivePanel, nullptr) << "not before five seconds";
    auto& other = world().CreateGameObject("StandInOther").AddComponent<StandInPanel>();
    other.OpenPanel();
    // From 3.0 s to 5.6 s: the wait ends while the other panel is open, and the story holds back
    // until that one closes.
    RunFrames(13, 0.2f);
    EXPECT_EQ(UIObject::ActivePanel, &other);
    other.ClosePanel();
    RunFrames(2, 0.2f);
    EXPECT_EQ(UIObject::ActivePanel, &dialog);
}

TEST_F(UIManagerTest, DailyRewardsPopUpFromPlayerLevelThree) {
    auto& daily = world().CreateGameObject("StandInDaily").AddComponent<StandInPanel>();
    root->DailyRewardsPanel = &daily;
    ASSERT_TRUE(UIDailyRewardsController::Instance->CanCollectDailyReward());
    // Written straight into the data, so no level-up is announced; the root has to notice the
    // level on a later frame. Both checks fall within the first second.
    Data().PlayerData.Level = 2;
    RunFrames(3, 0.2f);
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    Data().PlayerData.Level = 3;
    RunFrames(2, 0.2f);
    EXPECT_EQ(UIObject::ActivePanel, &daily) << "even while the loading screen is up";
}

} // namespace
