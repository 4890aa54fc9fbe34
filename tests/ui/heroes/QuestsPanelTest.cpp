#include "ui/InterfaceFixture.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/Slider.h"
#include "generators/GeneratorData.h"
#include "heroes/CharacterTypeData.h"
#include "heroes/CharactersManager.h"
#include "heroes/QuestsManager.h"
#include "support/ScriptedRandom.h"
#include "ui/framework/UICharactersController.h"
#include "ui/heroes/UIQuestObjectAnimator.h"
#include "ui/heroes/UIQuestsPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The harbour through the real interface: the pier in the town, the boats' rows, the quest choice
// and the reward, on the fake clock.
class QuestsPanelTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    bool Press(const std::string& name) { return Input::TapButton(world(), name); }
    std::string Text(const std::string& name) { return Widget<Label>(name).Text; }
    void Refresh() { RunFrames(3, 0.2f); }
    QuestsManager& Quests() { return Manager<QuestsManager>(); }
    QuestUnitData& Unit(int id) { return *Quests().GetQuestUnitData(id); }
    UIQuestObjectAnimator& Boat(int id) {
        return Widget<UIQuestObjectAnimator>("Boat " + std::to_string(id));
    }
    // Opens the harbour from the pier and sends the first boat on the first quest.
    void SendFirstBoat() {
        Unit(1).Unlocked = true;
        ASSERT_TRUE(Input::TapSceneObject(world(), "Pier"));
        ASSERT_TRUE(Shown("QuestsPanel"));
        ASSERT_TRUE(Press("Quest Unit 0 Send"));
        ASSERT_TRUE(Press("Quest 0"));
    }
};

// What the quest's reward draw gives (0 and 1 a character, 2 a chest, 3 and 4 gold), the picture
// the reward view shows for it, and how the game is seen to have paid it.
struct QuestRewardCase {
    const char* Name;
    int Draw;
    const char* Picture;
};

class QuestRewardsPanelTest : public QuestsPanelTest, public ::testing::WithParamInterface<QuestRewardCase> {
protected:
    std::vector<int> UnlockPoints() {
        std::vector<int> points;
        for (const CharacterTypeData& character : Data().CharacterTypesData) {
            points.push_back(character.UnlockPoints);
        }
        return points;
    }
};

TEST_P(QuestRewardsPanelTest, ABoatIsSentFromThePierSailsOutComesHomeAndItsRewardIsShownAndPaid) {
    Refresh();
    EXPECT_FALSE(Boat(1).Model->ActiveSelf()) << "a boat not in the fleet is not in the river";
    Unit(1).Unlocked = true;
    Refresh();
    EXPECT_TRUE(Boat(1).Model->ActiveSelf());
    EXPECT_FALSE(Boat(1).ObjectAnimation->GetBool("onQuest"));
    EXPECT_TRUE(Boat(1).ActionMarker->ActiveSelf()) << "waiting at the pier to be sent";

    ASSERT_TRUE(Input::TapSceneObject(world(), "Pier"));
    ASSERT_TRUE(Shown("QuestUnitsPanel"));
    EXPECT_TRUE(Shown("Quest Unit 0 SendShipBar"));
    EXPECT_FALSE(Shown("Quest Unit 0 SpeedUpBar"));
    EXPECT_TRUE(Shown("Quest Unit 1 InactiveBar")) << "only the bar of what the boat can do";
    EXPECT_FALSE(Shown("Quest Unit 1 SendShipBar"));
    EXPECT_EQ(Text("Quest Unit 0 Name"), Unit(1).Name);

    ASSERT_TRUE(Press("Quest Unit 0 Send"));
    ASSERT_TRUE(Shown("QuestsChoicePanel"));
    EXPECT_FALSE(Shown("QuestUnitsPanel"));
    EXPECT_EQ(Text("Quest 0Label"), Quests().Quests()[0].Name);
    ASSERT_TRUE(Press("QuestsBackButton")) << "going back sends nobody";
    EXPECT_FALSE(Unit(1).IsOnQuest());
    ASSERT_TRUE(Press("Quest Unit 0 Send"));
    ASSERT_TRUE(Press("Quest 0"));
    EXPECT_TRUE(Unit(1).IsOnQuest());
    EXPECT_TRUE(Shown("QuestUnitsPanel")) << "back to the rows once sent";
    EXPECT_TRUE(Shown("Quest Unit 0 SpeedUpBar"));
    Refresh();
    EXPECT_TRUE(Boat(1).ObjectAnimation->GetBool("onQuest"));
    EXPECT_EQ(Boat(1).ObjectAnimation->CurrentState(), "Ship_Idle_Sea");
    EXPECT_FALSE(Boat(1).ActionMarker->ActiveSelf());

    // The quest runs on the frame clock, one tick a frame of a quarter second and a bit; its hours
    // at sea come as time away does, all but the last ticks.
    ASSERT_TRUE(Press("QuestsCloseButton"));
    Quests().AddTicksToAllQuests(Quests().TicksLeftToFinish(1) - 10);
    RunFrames(12, 0.26f);
    EXPECT_TRUE(Quests().QuestFinished(1));
    EXPECT_FALSE(Boat(1).ObjectAnimation->GetBool("onQuest")) << "home, waiting to be collected";
    EXPECT_TRUE(Boat(1).ActionMarker->ActiveSelf());

    // A running building, so a gold reward (a share of the income) is more than nothing.
    GeneratorData& first = Data().GeneratorsData[0];
    first.CurrentTier = 1;
    first.CurrentLevel = 5;
    first.Active = true;
    ASSERT_TRUE(Input::TapSceneObject(world(), "Boat 1")) << "a boat opens the harbour too";
    ASSERT_TRUE(Shown("Quest Unit 0 CollectBar"));
    const QuestRewardCase& c = GetParam();
    const int difficulty = Unit(1).CurrentQuest->Difficulty;
    auto draws = std::make_unique<ScriptedRandom>();
    draws->Push(c.Draw);
    draws->Push(0); // the first character still to be won, when a character is drawn
    Services::SetRandom(std::move(draws));
    const std::vector<double> balances = Data().EconomyData.Resources;
    const std::vector<int> points = UnlockPoints();
    const std::vector<int> chests = Data().IAPStoreData.CardsChests;
    ASSERT_TRUE(Press("Quest Unit 0 Collect"));
    ASSERT_TRUE(Shown("QuestRewardPanel"));
    EXPECT_FALSE(Shown("QuestUnitsPanel"));
    EXPECT_FALSE(Unit(1).IsOnQuest());

    std::vector<double> paidBalances = balances;
    std::vector<int> paidPoints = points;
    std::vector<int> paidChests = chests;
    double amount = 0.0;
    std::string picture = c.Picture;
    if (c.Draw <= 1) {
        const auto changed = std::mismatch(points.begin(), points.end(), UnlockPoints().begin());
        ASSERT_NE(changed.first, points.end()) << "a character got points";
        const auto position = static_cast<std::size_t>(changed.first - points.begin());
        paidPoints[position] += difficulty;
        amount = difficulty;
        picture = UICharactersController::Instance->CharacterImage(Data().CharacterTypesData[position].ID);
    } else if (c.Draw == 2) {
        paidChests[0] += 1;
        amount = 1.0;
    } else {
        // Ten thousand seconds of the town's income per point of difficulty.
        amount =
            Manager<GeneratorsManager>().ResourcePerSecondFromRunningGenerators(Gold) * 10000.0 * difficulty;
        ASSERT_GT(amount, 0.0) << "the running building earns";
        paidBalances[Gold] += amount;
    }
    EXPECT_EQ(Data().EconomyData.Resources, paidBalances);
    EXPECT_EQ(UnlockPoints(), paidPoints);
    EXPECT_EQ(Data().IAPStoreData.CardsChests, paidChests);
    EXPECT_EQ(Widget<Image>("QuestRewardImage").Sprite, picture);
    EXPECT_EQ(Text("QuestRewardText"), "+ " + TextFormatter::ToString(amount));
    ASSERT_TRUE(Press("QuestRewardOkButton"));
    EXPECT_TRUE(Shown("Quest Unit 0 SendShipBar"));
}

INSTANTIATE_TEST_SUITE_P(Rewards, QuestRewardsPanelTest,
                         ::testing::Values(QuestRewardCase{"CharacterPoints", 0, ""},
                                           QuestRewardCase{"Chest", 2, "art/icons/chests"},
                                           QuestRewardCase{"Gold", 3, "art/icons/gold"}),
                         [](const ::testing::TestParamInfo<QuestRewardCase>& tested) {
                             return std::string(tested.param.Name);
                         });

TEST_F(QuestsPanelTest, TheQuestChoiceSaysWhatEachQuestCanBringAndTheRewardSaysWhatItIs) {
    // A running building, so the gold on offer is a share of a real income.
    GeneratorData& first = Data().GeneratorsData[0];
    first.CurrentTier = 1;
    first.CurrentLevel = 5;
    first.Active = true;
    Unit(1).Unlocked = true;
    const QuestData& quest = Quests().Quests()[0];
    struct Case {
        int Roll;
        const char* Kind;
    };
    // "1 character point", "3 character points": the shortest quest pays a single point.
    const auto points = [](int count) {
        return std::to_string(count) + (count == 1 ? " character point" : " character points");
    };
    for (const Case& test : {Case{0, "character"}, Case{2, "chest"}, Case{3, "gold"}}) {
        SCOPED_TRACE(test.Kind);
        ASSERT_TRUE(Input::TapSceneObject(world(), "Pier"));
        ASSERT_TRUE(Press("Quest Unit 0 Send"));
        const std::string offer = Text("Quest 0 Rewards");
        for (std::size_t i = 0; i < Quests().Quests().size(); ++i) {
            const QuestData& each = Quests().Quests()[i];
            EXPECT_EQ(Text("Quest " + std::to_string(i) + " Rewards"),
                      points(each.Difficulty) + ", a chest or " +
                          TextFormatter::ToCurrency(Quests().GoldReward(each.ID)));
        }
        ASSERT_TRUE(Press("Quest 0"));
        ASSERT_TRUE(Press("QuestsCloseButton"));
        // Its hours at sea come as time away does, all but the last ticks, run on the frame clock.
        Quests().AddTicksToAllQuests(Quests().TicksLeftToFinish(1) - 10);
        RunFrames(12, 0.26f);
        ASSERT_TRUE(Quests().QuestFinished(1));

        auto random = std::make_unique<ScriptedRandom>();
        random->Push(test.Roll);
        random->Push(0);
        Services::SetRandom(std::move(random));
        const double gold = Manager<EconomyManager>().Resource(Gold);
        const int winner = Manager<CharactersManager>().CharactersForUnlocking().front();
        ASSERT_TRUE(Input::TapSceneObject(world(), "Pier"));
        ASSERT_TRUE(Press("Quest Unit 0 Collect"));
        const std::string kind = test.Kind;
        if (kind == "character") {
            EXPECT_EQ(Text("QuestRewardText"), "+ " + std::to_string(quest.Difficulty));
            EXPECT_EQ(Text("QuestRewardName"),
                      "Unlock points for " + Manager<CharactersManager>().GetName(winner));
            EXPECT_NE(offer.find(points(quest.Difficulty)), std::string::npos);
        } else if (kind == "chest") {
            EXPECT_EQ(Text("QuestRewardName"), "A chest to open");
        } else {
            const double gained = Manager<EconomyManager>().Resource(Gold) - gold;
            EXPECT_EQ(Text("QuestRewardName"), "Gold");
            EXPECT_NE(offer.find("or " + TextFormatter::ToCurrency(gained)), std::string::npos)
                << offer << " promised, " << gained << " paid";
        }
        ASSERT_TRUE(Press("QuestRewardOkButton"));
        ASSERT_TRUE(Press("QuestsCloseButton"));
    }
}

TEST_F(QuestsPanelTest, ASpeedUpIsUsableOnlyWhenTheGemsPayAndBringsTheBoatHome) {
    SendFirstBoat();
    const int cost = Quests().CostToSpeedUp(1);
    Manager<EconomyManager>().AddResource(Gems, cost - 1 - Manager<EconomyManager>().Resource(Gems));
    Refresh();
    EXPECT_EQ(Text("Quest Unit 0 SpeedUpLabel"), TextFormatter::ToString(cost));
    EXPECT_FALSE(Widget<Button>("Quest Unit 0 SpeedUp").Interactable) << "one gem short";
    Manager<EconomyManager>().AddResource(Gems, 1.0);
    Refresh();
    ASSERT_TRUE(Press("Quest Unit 0 SpeedUp"));
    EXPECT_DOUBLE_EQ(Manager<EconomyManager>().Resource(Gems), 0.0);
    EXPECT_TRUE(Quests().QuestFinished(1));
    EXPECT_TRUE(Shown("Quest Unit 0 CollectBar"));
}

TEST_F(QuestsPanelTest, TheRowShowsTheTimeLeftAtFourTicksASecond) {
    SendFirstBoat();
    Unit(1).CurrentQuestTicks = Unit(1).CurrentQuest->TimeToComplete - 1001;
    Refresh();
    const int left = Quests().TicksLeftToFinish(1);
    EXPECT_EQ(Text("Quest Unit 0 Time"), TextFormatter::ToTime(static_cast<float>(left / 4), false));
    // The last refresh frame may bring one more tick after the row was drawn.
    EXPECT_NEAR(Widget<Slider>("Quest Unit 0 Progress").Value(), Quests().QuestProgress(1),
                1.0 / Unit(1).CurrentQuest->TimeToComplete + 1e-6);
}

TEST_F(QuestsPanelTest, ALockedBoatShowsOnlyItsWaitWhateverItsSavedQuest) {
    SendFirstBoat();
    Unit(1).Unlocked = false;
    Refresh();
    EXPECT_TRUE(Shown("Quest Unit 0 InactiveBar"));
    EXPECT_FALSE(Shown("Quest Unit 0 SpeedUpBar"));
    EXPECT_FALSE(Shown("Quest Unit 0 CollectBar"));
    EXPECT_FALSE(Shown("Quest Unit 0 SendShipBar"));
}

TEST_F(QuestsPanelTest, ABoatAwayWhenTheTownFirstShowsIsAlreadyAtSea) {
    Unit(1).Unlocked = true;
    Quests().StartQuest(1, Quests().Quests()[0].ID);
    // A figure made while its quest runs, as the town is at the next start.
    UIQuestObjectAnimator& figure = UIQuestObjectAnimator::CreatePrefab(Object("Harbour"), 1, 0, 0.0f, 0.6f);
    RunFrames(2, 0.2f);
    Animator& animator = *figure.ObjectAnimation;
    EXPECT_EQ(animator.CurrentState(), "Ship_Idle_Sea");
    EXPECT_GT(animator.StateTime(), 10.0f) << "not setting off again";
    EXPECT_NEAR(animator.Pose().Alpha, 0.0f, 1e-3);
}

TEST_F(QuestsPanelTest, TheHarbourDoesNotOpenOverAnotherPanel) {
    ASSERT_TRUE(Press("AchivementsButton"));
    const UIObject* open = UIObject::ActivePanel;
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(Input::TapSceneObject(world(), "Pier")) << "the open panel's dim takes the tap";
    // The pier's own answer to a tap, reached with the panel open (as a boat or a panel without a
    // dim would): the harbour stays shut and the open panel keeps its place.
    Object("Pier").GetComponent<SceneTappable>()->OnTap.Raise();
    Refresh();
    EXPECT_FALSE(Shown("QuestsPanel"));
    EXPECT_EQ(UIObject::ActivePanel, open);
}

} // namespace
