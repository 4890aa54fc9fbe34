/*
 * Plays the town screen through its widgets and checks what they show against the game's own
 * records. A typical test boots the interface, puts a building, balance or level into the needed
 * state by writing shared data or calling a manager, taps something, and then reads labels,
 * buttons and panels. Widgets catch up with the data as frames pass, so a Refresh usually stands
 * between a change made behind the interface and the check of its text. The last test needs no
 * interface and checks text formatting alone.
 */
#include "ui/InterfaceFixture.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/SceneLabel.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "generators/GeneratorData.h"
#include "generators/PlayerData.h"
#include "generators/UpgradesData.h"
#include "heroes/CharacterTypeData.h"
#include "meta/PremiumCurrencyManager.h"
#include "rewards/VideoManager.h"
#include "ui/framework/UIObject.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/main/UIGeneratorObject.h"
#include "ui/main/UIGeneratorPanel.h"
#include "ui/main/UIPlainNumber.h"
#include "ui/main/UITextSpawner.h"
#include "ui/main/UIUpgrade.h"
#include "ui/main/UIUpgradesPanel.h"

#include <algorithm>
#include <string>

namespace {

// The game with its interface and the town, played past the loading screen.
class MainScreenTest : public InterfaceFixture {
protected:
    // The order matters: the base fixture is set up first, the interface is started on it, and
    // loading is skipped last so that a test begins with the town ready for taps.
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    // Gives the live record, not a copy, so a test that writes to it changes what the game and the
    // widgets read next. The id must belong to an existing generator, because the pointer is
    // dereferenced unchecked.
    GeneratorData& Record(int id) { return *Manager<GeneratorsManager>().GetGeneratorData(id); }
    UIGeneratorObject& Building(int id) {
        return Widget<UIGeneratorObject>("Building " + std::to_string(id));
    }
    // Enough frames for one refresh at the default interval.
    void Refresh() { RunFrames(3, 0.2f); }
    // Brings a building to at least tier 1 through the manager, without touching a panel. Each
    // pass starts an upgrade if none is running, then plays four quarter-second frames, one second
    // in all. The upgrade must be able to start, as the loop ends only when the tier has risen and
    // nothing is running. A finished building just gets the refresh.
    void Build(int id) {
        GeneratorData& record = Record(id);
        while (record.BeingUpgraded || record.CurrentTier == 0) {
            if (!record.BeingUpgraded) {
                Manager<GeneratorsManager>().UpgradeGenerator(id);
            }
            RunFrames(4, 0.25f);
        }
        Refresh();
    }
};

// Both sides of the last comparison in the loop are false for an unlocked plot, so it only bears
// on locked ones: there the label must be active exactly when the building is shown.
TEST_F(MainScreenTest, EveryGeneratorHasABuildingOnItsOwnPlot) {
    const auto& generators = Data().GeneratorsData;
    for (const GeneratorData& record : generators) {
        GameObject& building = Object("Building " + std::to_string(record.ID));
        EXPECT_EQ(building.GetComponent<UIGeneratorObject>()->GeneratorLevels.size(),
                  record.ObjectModels.size());
        // Compares every pair and skips the record itself, which would always match its own
        // position. Height is left out, so two buildings one above the other count as sharing a
        // plot.
        for (const GeneratorData& other : generators) {
            if (other.ID != record.ID) {
                const Vector3& a = building.transform().Position;
                const Vector3& b = Object("Building " + std::to_string(other.ID)).transform().Position;
                EXPECT_FALSE(a.X == b.X && a.Z == b.Z) << record.Name << " and " << other.Name;
            }
        }
        // Locked plots show their level and no model.
        EXPECT_EQ(Shown("Building " + std::to_string(record.ID)) && !record.Unlocked,
                  !record.Unlocked && building.FindChild("Locked Label")->ActiveInHierarchy());
    }
    // The tap is evaluated first, so the check passes whether the tap is refused or lands without
    // opening the panel.
    EXPECT_FALSE(Input::TapSceneObject(world(), "Building 12") && Shown("GeneratorPanel"))
        << "a locked plot opens nothing";
}

TEST_F(MainScreenTest, OnlyUnlockedPlotsMarkWhatCanBeDone) {
    Refresh();
    // Building 1 (the tea stall) may be built at once; building 2 could be too, but it is locked.
    EXPECT_TRUE(Object("Building 1").FindChild("Action Marker")->ActiveSelf());
    // These two asserts hold the premise: if the starting data opened building 2 or made it
    // impossible to upgrade, a hidden marker would no longer show that the lock is the cause.
    ASSERT_FALSE(Record(2).Unlocked);
    ASSERT_TRUE(Record(2).CanBeUpgraded());
    EXPECT_FALSE(Object("Building 2").FindChild("Action Marker")->ActiveSelf());
}

TEST_F(MainScreenTest, TappingABuildingOpensItsPanelAndLevelsAreBought) {
    Build(1);
    Manager<EconomyManager>().AddResource(Gold, 1e6);
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    ASSERT_TRUE(Shown("GeneratorPanel"));
    // There is no Refresh between the tap and these reads, so the panel's texts must already be
    // right when the tap returns.
    EXPECT_EQ(Text("GeneratorPanelCardTitle"), Record(1).Name);
    const int level = Record(1).CurrentLevel;
    EXPECT_EQ(Text("GeneratorLevel"), "Level " + std::to_string(level));
    EXPECT_EQ(Text("UpgradeCost"), TextFormatter::ToCurrency(Record(1).UpgradeResourceCost(Gold)));
    EXPECT_EQ(Text("PopulationIncrease"), "+1");
    ASSERT_TRUE(Input::PressButton(world(), "BuyPointButton"));
    EXPECT_EQ(Record(1).CurrentLevel, level + 1);
    // A level for gems: the price by tier, paid in gems only.
    const double gems = Manager<PremiumCurrencyManager>().GetGemsUpgradeCost(Record(1).ID);
    Refresh();
    EXPECT_EQ(Text("UpgradeGemsCost"), UIPlainNumber::Format(gems) + " x");
    // Exactly the price is added and the balance must end at exactly 0, so the test relies on
    // starting without gems.
    Manager<EconomyManager>().AddResource(Gems, gems);
    // Taken after the level bought with gold, so the later equality shows that the gem purchase
    // left gold alone.
    const double gold = Manager<EconomyManager>().Resource(Gold);
    ASSERT_TRUE(Input::PressButton(world(), "BuyPointGemButton"));
    EXPECT_EQ(Record(1).CurrentLevel, level + 2);
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems), 0.0);
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gold), gold);
    Refresh();
    EXPECT_EQ(Text("GeneratorLevel"), "Level " + std::to_string(level + 2));
    const std::string points =
        std::to_string(Record(1).ProgressToNextTier()) + "/" + std::to_string(Record(1).LevelsToNextTier());
    EXPECT_EQ(Text("UpgradePoints"), points);
    ASSERT_TRUE(Input::PressButton(world(), "GeneratorPanelClose"));
    EXPECT_FALSE(Shown("GeneratorPanel"));
    // Hiding is not enough: the closed panel must also give up ActivePanel, the shared pointer to
    // the open one.
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
}

TEST_F(MainScreenTest, AFullTierOffersTheUpgradeAndABoltPriceTheBoltButton) {
    Build(1);
    GeneratorData& record = Record(1);
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    EXPECT_FALSE(Shown("UpgradeGeneratorButton"));
    // Raises the level directly, at no cost, and stops at the first level where the tier is full.
    while (!record.CanBeUpgraded()) {
        record.CurrentLevel += 1;
    }
    Refresh();
    EXPECT_EQ(Text("UpgradePoints"), "New Tier!");
    EXPECT_TRUE(Shown("UpgradeGeneratorButton"));
    EXPECT_FALSE(Shown("BuyPointButton"));
    EXPECT_FALSE(Shown("BuyPointBoltButton"));

    // One level back leaves the tier unfinished, so the panel returns to selling levels. With only
    // the third base cost above zero, the bolt button must take the place of the ordinary one.
    record.CurrentLevel -= 1;
    record.BaseUpgradeCosts = {0.0, 0.0, 5.0};
    Refresh();
    EXPECT_FALSE(Shown("BuyPointButton"));
    EXPECT_TRUE(Shown("BuyPointBoltButton"));
    EXPECT_FALSE(Widget<Button>("BuyPointBoltButton").Interactable) << "no bolts yet";
}

TEST_F(MainScreenTest, AnUpgradeRunsWithScaffoldingAndItsPanelThenFinishesWithParticles) {
    Build(1);
    GeneratorData& record = Record(1);
    while (!record.CanBeUpgraded()) {
        record.CurrentLevel += 1;
    }
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    ASSERT_TRUE(Input::PressButton(world(), "UpgradeGeneratorButton"));
    EXPECT_FALSE(Shown("GeneratorPanel"));
    ASSERT_TRUE(record.BeingUpgraded);
    Refresh();
    EXPECT_TRUE(Shown("Building 1") && Object("Building 1").FindChild("Scaffolding")->ActiveInHierarchy());
    EXPECT_FALSE(Object("Building 1").FindChild("Action Marker")->ActiveSelf());

    // The same tap as before now leads to a different panel, because the record is being upgraded.
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    ASSERT_TRUE(Shown("UpgradingGeneratorPanel"));
    EXPECT_FALSE(Shown("GeneratorPanel"));
    // A barely started upgrade shows a tenth of the bar.
    EXPECT_FLOAT_EQ(Widget<Slider>("UpgradeProgressSlider").Value(), 0.1f);
    const float speedup =
        Manager<VideoManager>().GetUpgradeTimeSpeedup(Manager<GeneratorsManager>().GetUpgradeTimeLeft(1));
    EXPECT_GT(speedup, 0.0f);
    // Three minutes off a build of seconds: the offer says it finishes the build.
    ASSERT_GT(speedup, Manager<GeneratorsManager>().GetUpgradeTimeLeft(1));
    EXPECT_EQ(Text("SpeedUpTime"), "Finishes it now");
    EXPECT_TRUE(Widget<Button>("VideoSpeedupButton").Interactable);
    // Read right before the press with no RunFrames between, so the exact sum counts the click and
    // not the clock.
    const int ticks = record.CurrentUpgradeTicks;
    ASSERT_TRUE(Input::PressButton(world(), "UpgradeTapButton"));
    EXPECT_EQ(record.CurrentUpgradeTicks, ticks + record.TicksPerClick);

    // Build has already finished one upgrade on this building, so the effect is checked as one
    // play more than this count, not against a fixed number.
    const int plays = Object("Building 1")
                          .FindChild("Upgrade Finished Particles")
                          ->GetComponent<ParticleEffect>()
                          ->PlayCount();
    // Steps one frame at a time to stop as soon as the upgrade ends; the Refresh after it gives
    // the panel and the building time to notice.
    while (record.BeingUpgraded) {
        RunFrames(1, 0.25f);
    }
    Refresh();
    EXPECT_FALSE(Shown("UpgradingGeneratorPanel")) << "closes itself once the upgrade ends";
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    auto& particles =
        *Object("Building 1").FindChild("Upgrade Finished Particles")->GetComponent<ParticleEffect>();
    EXPECT_EQ(particles.PlayCount(), plays + 1);
    // Build reached tier 1 and this upgrade makes it 2; the model's index is the tier itself.
    EXPECT_EQ(Building(1).activeLevel, 2);
    EXPECT_TRUE(Building(1).GeneratorLevels[2]->ActiveSelf());
    EXPECT_FALSE(Object("Building 1").FindChild("Scaffolding")->ActiveSelf());
}

TEST_F(MainScreenTest, GemsFinishAnUpgradeFromItsPanelOnceTheyAreEnough) {
    Build(1);
    GeneratorData& record = Record(1);
    while (!record.CanBeUpgraded()) {
        record.CurrentLevel += 1;
    }
    Manager<GeneratorsManager>().UpgradeGenerator(record.ID);
    ASSERT_TRUE(record.BeingUpgraded);
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    ASSERT_TRUE(Shown("UpgradingGeneratorPanel"));
    // Priced from the time left with no RunFrames since the panel opened, so it matches the label.
    const double cost = Manager<PremiumCurrencyManager>().GetGemsSpeedupCost(
        Manager<GeneratorsManager>().GetUpgradeTimeLeft(record.ID));
    EXPECT_EQ(Text("SpeedUpGems"), UIPlainNumber::Format(cost) + " x");
    EXPECT_FALSE(Widget<Button>("GemSpeedupButton").Interactable);
    Manager<EconomyManager>().AddResource(Gems, cost);
    // Lets 0.6 seconds of the upgrade pass. The balance must still end at exactly 0, so the price
    // has to stay the same over that time.
    Refresh();
    ASSERT_TRUE(Widget<Button>("GemSpeedupButton").Interactable);
    ASSERT_TRUE(Input::PressButton(world(), "GemSpeedupButton"));
    EXPECT_FALSE(record.BeingUpgraded);
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems), 0.0);
}

TEST_F(MainScreenTest, TiersBeyondTheModelsShowTheLastModel) {
    UIGeneratorObject& building = Building(1);
    // Leaves indices 0 to 2, so level 5 has no model of its own and must fall back to index 2.
    building.GeneratorLevels.resize(3);
    building.ShowGeneratorLevel(5);
    EXPECT_TRUE(building.GeneratorLevels[2]->ActiveSelf());
    EXPECT_FALSE(building.GeneratorLevels[1]->ActiveSelf());
}

TEST_F(MainScreenTest, LevelUpPopsUpOverAPanelAndPays) {
    Build(1);
    ASSERT_TRUE(Input::TapSceneObject(world(), "Building 1"));
    auto& player = Manager<PlayerManager>();
    // Adds just the experience the manager asks for, which is enough to bring up the panel at the
    // next refresh.
    player.AddExperience(player.GetExperienceForLevelUp());
    Refresh();
    ASSERT_TRUE(Shown("LevelUpPanel"));
    EXPECT_FALSE(Shown("GeneratorPanel")) << "hidden under the level-up";
    EXPECT_EQ(Text("BaseRewardText"), TextFormatter::ToCurrency(player.GetLevelUpReward()));
    EXPECT_TRUE(Widget<Button>("LevelUpVideoButton").Interactable);
    EXPECT_EQ(Text("VideoRewardText"),
              TextFormatter::ToCurrency(player.GetLevelUpReward() * Data().VideoData.LevelUpVideoMultipler));
    // Level, gold and reward are read before the tap, since the tap raises the level and the
    // reward might then be the next level's.
    const int level = player.GetLevel();
    const double gold = Manager<EconomyManager>().Resource(Gold);
    const double reward = player.GetLevelUpReward();
    ASSERT_TRUE(Input::TapButton(world(), "LevelUpButton"));
    EXPECT_EQ(player.GetLevel(), level + 1);
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gold), gold + reward);
    EXPECT_FALSE(Shown("LevelUpPanel"));
    // The building's panel, hidden by the level-up, must not come back when that closes.
    EXPECT_FALSE(Shown("GeneratorPanel"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    Refresh();
    EXPECT_EQ(Text("LevelText"), std::to_string(level + 1));
    EXPECT_EQ(Text("MoneyLabelValue"), TextFormatter::ToCurrency(Manager<EconomyManager>().Resource(Gold)));
}

TEST_F(MainScreenTest, TheGoalLinePassesOverCharacterGoalsOnceEveryCharacterIsWon) {
    PlayerData& player = Data().PlayerData;
    ASSERT_FALSE(player.CharacterGoals.empty());
    // Goals are matched by their whole text, so a goal counts as a character goal only if the same
    // string stands in CharacterGoals.
    const auto aboutCharacters = [&player](const std::string& goal) {
        return std::find(player.CharacterGoals.begin(), player.CharacterGoals.end(), goal) !=
               player.CharacterGoals.end();
    };
    const auto level = std::find_if(player.NextGoalText.begin(), player.NextGoalText.end(), aboutCharacters);
    ASSERT_NE(level, player.NextGoalText.end());
    // A goal's position in NextGoalText is the level that shows it: if the first character goal is
    // at index 3, the player is put at level 3.
    player.Level = static_cast<int>(level - player.NextGoalText.begin());
    // The level was written straight into the data, so the level-up is announced to the interface
    // by hand.
    UIPlayerController::Instance->CallLeveledUp(player.Level);
    Refresh();
    EXPECT_EQ(Text("NextGoal"), *level) << "a character is still to be won";

    for (CharacterTypeData& character : Data().CharacterTypesData) {
        character.Unlocked = true;
    }
    Refresh();
    // The search starts at the current goal, so earlier ones are never picked. Some later goal
    // must not be about characters, because the result is dereferenced.
    EXPECT_EQ(Text("NextGoal"), *std::find_if_not(level, player.NextGoalText.end(), aboutCharacters));
    EXPECT_FALSE(aboutCharacters(Text("NextGoal")));
}

TEST_F(MainScreenTest, FloatingTextsComeFromASmallPoolAndLastTheirShowingTimeInTicks) {
    // A building keeps one text in the air; the pool's rule is the same for any size.
    ASSERT_EQ(Building(1).TextSpawner->TextPanels.size(), 1u);
    UITextSpawner& spawner = UITextSpawner::CreatePrefab(Building(1).gameObject(), 3, 0.0f);
    ASSERT_EQ(spawner.TextPanels.size(), 3u);
    spawner.ShowingTime = 2.0f;
    // Four texts go to three panels: +0, +1 and +2 fill panels 0 to 2, and the fourth must leave
    // the last panel's text as it was.
    for (int i = 0; i < 4; ++i) {
        spawner.SetText("+" + std::to_string(i));
    }
    EXPECT_EQ(spawner.TextPanels[2]->Text, "+2");
    EXPECT_TRUE(spawner.TextPanels[2]->gameObject().ActiveSelf());
    int refreshes = 0;
    // Refreshing by hand makes each call one tick, so 2.0 seconds at 0.25 a tick gives 8. The
    // limit of 20 ends the loop if the text never hides.
    while (spawner.TextPanels[0]->gameObject().ActiveSelf() && refreshes < 20) {
        spawner.RefreshObject();
        ++refreshes;
    }
    // Two seconds of quarter-second ticks.
    EXPECT_EQ(refreshes, 8);
}

TEST_F(MainScreenTest, UpgradesMenuListsTheUnlockedUpgradesAndSellsThem) {
    Data().PlayerData.Level = 10; // unlocks upgrades 0 to 3
    Manager<EconomyManager>().AddResource(Bolt, 100.0);
    ASSERT_TRUE(Input::PressButton(world(), "UpgradesButton"));
    Refresh();
    auto& panel = Widget<UIUpgradesPanel>("UpgradesPanel");
    // Every upgrade has a bar, even a locked one, but the list's height counts only the four
    // unlocked, which keeps empty space out of the scroll.
    ASSERT_EQ(panel.UpgradeBars.size(), Data().UpgradesData.size());
    EXPECT_FLOAT_EQ(panel.height, 4 * UIUpgrade::Height);
    EXPECT_FALSE(Shown("Upgrade 4"));
    EXPECT_EQ(Text("Upgrade 0 Level"), "0/10");
    EXPECT_EQ(Text("Upgrade 0 Cost"), "20");
    ASSERT_TRUE(Input::PressButton(world(), "Upgrade 0 Button"));
    Refresh();
    EXPECT_EQ(Data().UpgradesData[0].Level, 1);
    EXPECT_EQ(Text("Upgrade 0 Level"), "1/10");
    EXPECT_EQ(Text("Upgrade 0 Value"), "+ 5%");
}

TEST(UIUpgradeTexts, FollowTheKindOfUpgrade) {
    EXPECT_EQ(UIUpgrade::ValueText(UpgradeType::GenerateAmount, 0.1f * 2.0f), "+ 20%");
    // Float rounding matters here: in float arithmetic 0.1f * 2.0f * 100 comes to exactly 20,
    // while 0.05f * 3.0f * 100 lands just above 15, in line with a whole number in one text and a
    // decimal in the other.
    EXPECT_EQ(UIUpgrade::ValueText(UpgradeType::GenerateAmount, 0.05f * 3.0f), "+ 15.0%");
    // Quest and building speed carry a minus because they shorten a time; the quest value is in
    // minutes, 2 times 3 giving 6, and the building value is a share.
    EXPECT_EQ(UIUpgrade::ValueText(UpgradeType::QuestSpeed, 2.0f * 3.0f), "- 6min");
    EXPECT_EQ(UIUpgrade::ValueText(UpgradeType::BuildingSpeed, 0.05f * 2.0f), "- 10%");
    EXPECT_EQ(UIUpgrade::ValueText(UpgradeType::OfflineTime, 30.0f), "+ 30min");
}

} // namespace
