/*
 * Takes chests from purchase or video through opening, the turning of their cards and the return
 * to the chests menu, and checks what the player gains on the way. Opening a chest lowers the
 * stock at once and deals its cards into the saved data, where an entry is emptied as its card is
 * turned. That shared list is what the cards panel shows and what survives a restart. The tests
 * tap the real buttons and run frames between taps, since panels, labels and the close button
 * follow with a delay.
 */
#include "ui/InterfaceFixture.h"

#include "core/TextFormatter.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/CharactersManager.h"
#include "rewards/ChestsManager.h"
#include "rewards/IAPStore.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIManager.h"
#include "ui/main/UIGeneratorPanel.h"
#include "ui/rewards/UICardsPanel.h"

#include <string>
#include <vector>

namespace {

class ChestsAndCardsTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        StartInterface();
        SkipLoading();
    }
    // A failed assertion leaves only this helper, not the test that called it; the same goes for
    // TurnEveryCard().
    void OpenChestsMenu() {
        ASSERT_TRUE(Input::TapButton(world(), "ChestsButton"));
        RunFrames(3, 0.1f);
    }
    std::string Card(int i) { return "Card " + std::to_string(i); }
    // One entry per card, in the order of the cards on screen. A turned card leaves an empty entry
    // behind, so test an entry before dereferencing it. Ask for the list again after
    // StartInterface(), which loads the game anew.
    const std::vector<std::optional<RewardCard>>& Dealt() { return Data().ChestData.CurrentRewardCards; }
    // What the player holds of what a card grants.
    double Holding(const RewardCard& card) {
        // The units differ by kind: an amount, a level or unlock points. Callers only compare two
        // readings for the same card, so the difference is what counts.
        switch (card.RewardType) {
        case CardRewardType::Resource:
            return Manager<EconomyManager>().Resource(card.ID);
        case CardRewardType::GeneratorUpgrade:
            return Manager<GeneratorsManager>().GetLevel(card.ID);
        case CardRewardType::CharacterUpgrade:
            return Manager<CharactersManager>().UnlockPoints(card.ID);
        default:
            return 0.0;
        }
    }
    // Turns each card still face down and checks that it grants its card, once.
    void TurnEveryCard() {
        // A card turned before a restart is not shown, so it is skipped here and its empty entry
        // is not dereferenced.
        for (int i = 0; i < 3; ++i) {
            if (!Shown(Card(i))) {
                continue;
            }
            // A copy, because the tap empties the entry while the checks below still need the
            // card's kind, ID and amount.
            const RewardCard card = *Dealt()[static_cast<std::size_t>(i)];
            const double before = Holding(card);
            ASSERT_TRUE(Input::TapButton(world(), Card(i))) << i;
            RunFrames(3, 0.2f);
            EXPECT_TRUE(Shown(Card(i) + " Face")) << "turned over";
            EXPECT_FALSE(Shown(Card(i) + " Back"));
            EXPECT_FALSE(Dealt()[static_cast<std::size_t>(i)].has_value());
            const double gained = Holding(card) - before;
            // Close to the unlock a character may take fewer points than the card states: with 5
            // on the card and 3 missing, the gain would be 3. So only a gain above zero is asked
            // for.
            if (card.RewardType == CardRewardType::CharacterUpgrade) {
                EXPECT_GT(gained, 0.0) << "points, up to the unlock";
            } else {
                // A resource grows by the exact amount, fractions included, while a generator
                // gains whole levels: an amount of 4.7 would count as 4.
                EXPECT_DOUBLE_EQ(gained, card.RewardType == CardRewardType::Resource
                                             ? card.RewardAmount
                                             : static_cast<int>(card.RewardAmount));
            }
            // The second tap has to land for the check after it to mean anything. Its frame also
            // completes the 0.8 s that pass per card, three frames before and one after, which the
            // callers' timing builds on.
            ASSERT_TRUE(Input::TapButton(world(), Card(i)));
            RunFrames(1, 0.2f);
            EXPECT_DOUBLE_EQ(Holding(card) - before, gained) << "a turned card grants nothing more";
        }
    }
};

TEST_F(ChestsAndCardsTest, AChestOpenedFromTheBarIsTappedOpenAndItsThreeCardsGrantAsTheyTurn) {
    // One call adds one chest of level 0, so the two calls make the x2 read below.
    Manager<IAPStore>().AddChests(0);
    Manager<IAPStore>().AddChests(0);
    OpenChestsMenu();
    EXPECT_TRUE(Shown("ChestPanel"));
    EXPECT_EQ(Widget<Label>("ChestRow 0Detail").Text, "x2");
    EXPECT_EQ(Widget<Label>("ChestRow 1Detail").Text, "x0");
    EXPECT_FALSE(Widget<Button>("OpenChestButton 1").Interactable) << "no chest of that level";

    ASSERT_TRUE(Input::TapButton(world(), "OpenChestButton 0"));
    EXPECT_EQ(Manager<IAPStore>().ChestsAmount(0), 1) << "taken from the stock at once";
    EXPECT_EQ(Widget<Label>("ChestRow 0Detail").Text, "x1");
    EXPECT_TRUE(Shown("CardsPanel"));
    EXPECT_TRUE(Shown("ChestModel 0"));
    EXPECT_FALSE(Shown("Cards")) << "the chest waits to be tapped";
    EXPECT_EQ(Widget<Animator>("ChestModel 0").CurrentState(), "Chest_idle");
    ASSERT_TRUE(Input::TapButton(world(), "ChestModel 0"));
    EXPECT_TRUE(Shown("Cards"));
    EXPECT_TRUE(Widget<Animator>("Cards").GetBool("chestOpen"));
    EXPECT_TRUE(Widget<Animator>("ChestModel 0").GetBool("isAnimating"));
    RunFrames(3, 0.2f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Card(i) + " Back")) << "dealt face down";
    }

    TurnEveryCard();
    // 0.8 seconds have passed since the third card (see TurnEveryCard).
    EXPECT_FALSE(Shown("CardsCloseButton")) << "not at once after the third card";
    // Eight frames add 1.6 s to the 0.8 s already passed: at 2.4 s there is still no button. Two
    // more make 2.8 s, and it is there, so the delay lies between those two times.
    RunFrames(8, 0.2f);
    EXPECT_FALSE(Shown("CardsCloseButton"));
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Shown("CardsCloseButton"));
    ASSERT_TRUE(Input::TapButton(world(), "CardsCloseButton"));
    EXPECT_FALSE(Shown("CardsPanel"));
    EXPECT_TRUE(Shown("ChestPanel")) << "back to the chests";
}

TEST_F(ChestsAndCardsTest, CardTextsFollowTheirKind) {
    auto& cards = Widget<UICardsPanel>("CardsPanel");
    const int building = Data().GeneratorsData[0].ID;
    const int character = Data().CharacterTypesData[0].ID;
    const UICharactersController& characters = *UICharactersController::Instance;
    struct Row {
        RewardCard Card;
        std::string Title;
        std::string Text;
        std::string Picture;
    };
    // Money is written with a sign and shortened, 1500 as $1.5a, while gems and bolts stay plain
    // numbers. The building's and the character's texts are put together from the names the game
    // returns, so renaming one in the catalogue does not break the test.
    const std::vector<Row> rows = {
        {RewardCard(CardRewardType::Resource, 1500.0, Gold), "Money!", "Money +$1.5a", "art/icons/gold"},
        {RewardCard(CardRewardType::Resource, 12.0, Gems), "Gems!", "Gems +12", "art/icons/gems"},
        {RewardCard(CardRewardType::GeneratorUpgrade, 4.0, building), "Building!",
         Manager<GeneratorsManager>().GetName(building) + " +4",
         Manager<GeneratorsManager>().GeneratorImage(building)},
        {RewardCard(CardRewardType::Resource, 7.0, Bolt), "Bolts!", "Bolts +7", "art/icons/bolts"},
        {RewardCard(CardRewardType::CharacterUpgrade, 5.0, character), "Character!",
         characters.Name(character) + " +5", characters.CharacterImage(character)},
    };
    // A chest holds three cards: the rows go in chests of three.
    for (std::size_t first = 0; first < rows.size(); first += 3) {
        std::vector<RewardCard> dealt;
        // Five rows make two sets, rows 0 to 2 and then 3 and 4. The check against rows.size()
        // ends the second set early instead of reading past the last row.
        for (std::size_t i = first; i < rows.size() && i < first + 3; ++i) {
            dealt.push_back(rows[i].Card);
        }
        // The second argument is the level of the chest, which picks the model shown.
        cards.OpenPanel(dealt, 1);
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            // Cards are numbered from 0 in each set, so card 1 of the second set is row 3 + 1 = 4.
            const Row& row = rows[first + i];
            SCOPED_TRACE(row.Title);
            EXPECT_EQ(Widget<Label>(Card(static_cast<int>(i)) + " Title").Text, row.Title);
            EXPECT_EQ(Widget<Label>(Card(static_cast<int>(i)) + " Text").Text, row.Text);
            EXPECT_EQ(Widget<Image>(Card(static_cast<int>(i)) + " Reward").Sprite, row.Picture);
        }
        EXPECT_TRUE(Shown("ChestModel 1")) << "the level-1 chest this time";
        EXPECT_FALSE(Shown("ChestModel 0"));
        // Opened by a direct call, as only the animation is checked here. Closing the panel
        // afterwards lets the next set start from a closed one, though no card was turned.
        cards.OpenChest();
        EXPECT_TRUE(Widget<Animator>("ChestModel 1").GetBool("isAnimating"));
        cards.ClosePanel();
    }
}

TEST_F(ChestsAndCardsTest, CardsLeftUnturnedByAQuitAreShownAgainAtTheNextStart) {
    Manager<IAPStore>().AddChests(0);
    OpenChestsMenu();
    ASSERT_TRUE(Input::TapButton(world(), "OpenChestButton 0"));
    ASSERT_TRUE(Input::TapButton(world(), "ChestModel 0"));
    RunFrames(3, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), Card(0)));
    // Copied before the restart, since the data they come from is replaced by what the save holds.
    const RewardCard second = *Dealt()[1];
    const RewardCard third = *Dealt()[2];
    // Stands for the quit: losing focus writes the save, with card 0 turned and the other two
    // still face down.
    world().SetApplicationFocus(false);

    // The data is back as soon as this returns, but the panel is only shown after the loading
    // wait, so the data is checked first and the panel after SkipLoading().
    StartInterface();
    ASSERT_FALSE(Dealt().empty()) << "the two cards are back from the save";
    // The turned card keeps its place as an empty entry, so the other two are still cards 1 and 2.
    EXPECT_FALSE(Dealt()[0].has_value());
    EXPECT_EQ(Dealt()[1]->RewardType, second.RewardType);
    EXPECT_EQ(Dealt()[1]->ID, second.ID);
    EXPECT_EQ(Dealt()[2]->RewardAmount, third.RewardAmount);
    EXPECT_EQ(Manager<IAPStore>().ChestsAmount(0), 0) << "the chest stays opened";
    SkipLoading();
    ASSERT_TRUE(Shown("CardsPanel")) << "shown again after the loading wait";
    EXPECT_EQ(UIObject::ActivePanel, world().Find("CardsPanel")->GetComponent<UICardsPanel>());
    EXPECT_FALSE(Shown(Card(0))) << "turned before the quit";
    EXPECT_TRUE(Shown(Card(1) + " Back"));
    EXPECT_TRUE(Shown(Card(2) + " Back"));
    TurnEveryCard();
    // 2.8 s on top of the 0.8 s since the last card, well past the delay of the close button.
    RunFrames(14, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "CardsCloseButton"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    RunFrames(3, 0.2f);
    EXPECT_FALSE(Shown("CardsPanel")) << "nothing left to show";

    world().SetApplicationFocus(false);
    StartInterface();
    EXPECT_TRUE(Dealt().empty()) << "a set turned to the end is not saved";
}

TEST_F(ChestsAndCardsTest, ChestsAreBoughtWithGemsOneAtATimeAndThePackWhenAffordable) {
    const double price = Data().IAPStoreData.ChestsPrices[1];
    // A new game holds no gems, so this leaves the player one short of the price. The single gem
    // added later makes it exact, and a balance of 0 after the purchase shows that the full price
    // was taken.
    Manager<EconomyManager>().AddResource(Gems, price - 1.0);
    OpenChestsMenu();
    EXPECT_EQ(Widget<Label>("BuyChestButton 1Label").Text, TextFormatter::ToStringFull(price));
    EXPECT_FALSE(Widget<Button>("BuyChestButton 1").Interactable);
    Manager<EconomyManager>().AddResource(Gems, 1.0);
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "BuyChestButton 1"));
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems), 0.0);
    EXPECT_EQ(Widget<Label>("ChestRow 1Detail").Text, "x1");
    EXPECT_TRUE(Widget<Button>("OpenChestButton 1").Interactable);
    EXPECT_FALSE(Widget<Button>("BuyChestsBunchButton").Interactable);

    // Adds exactly the pack's price to an empty balance. The chest bought above has level 1, so
    // the stock of level 0 is still empty and must end up equal to the pack's amount.
    Manager<EconomyManager>().AddResource(Gems, Data().IAPStoreData.ChestsPackPrice);
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "BuyChestsBunchButton"));
    EXPECT_EQ(Manager<IAPStore>().ChestsAmount(0), Data().IAPStoreData.ChestsPackAmount);
}

TEST_F(ChestsAndCardsTest, TheChestVideoGivesAWoodenChestAndThenCountsDown) {
    OpenChestsMenu();
    EXPECT_EQ(Widget<Label>("ChestVideoButtonLabel").Text, "AD");
    ASSERT_TRUE(Input::TapButton(world(), "ChestVideoButton"));
    RunFrames(2, 0.2f);
    EXPECT_EQ(Manager<IAPStore>().ChestsAmount(0), 1);
    EXPECT_FALSE(Widget<Button>("ChestVideoButton").Interactable);
    const float wait = Data().VideoData.TimeToGetChestRewardVideo;
    // Jumps to 125 s before the end of the wait. The frames use up a fraction of a second more, so
    // a little over 124 s are left, and the label drops the fraction: 2:04.
    clock->Advance(wait - 125.0f);
    RunFrames(2, 0.2f);
    EXPECT_EQ(Widget<Label>("ChestVideoButtonLabel").Text, "2:04");
    // Covers all that was left of the wait, so the video is on offer again.
    clock->Advance(125.0f);
    RunFrames(2, 0.2f);
    EXPECT_EQ(Widget<Label>("ChestVideoButtonLabel").Text, "AD");
    EXPECT_TRUE(Widget<Button>("ChestVideoButton").Interactable);
}

TEST_F(ChestsAndCardsTest, TheGeneratorPanelsChestShortcutOpensTheChestsMenu) {
    Object("GeneratorPanel");
    world()
        .Find(UIManager::ObjectName)
        ->GetComponent<UIManager>()
        ->OpenGeneratorPanel(Data().GeneratorsData[0].ID);
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Shown("GeneratorPanel"));
    ASSERT_TRUE(Input::TapButton(world(), "ChestShortcutButton"));
    RunFrames(2, 0.2f);
    EXPECT_TRUE(Shown("ChestPanel"));
}

} // namespace
