/*
 * Drives the chest manager over hand-built characters, generators and weights. Opening a chest
 * takes one from the stock of its level, raises the event, and then deals three cards, which are
 * both returned and kept in CurrentRewardCards until claimed. Tests put chests into the stock
 * themselves before each opening, and change the data before Start where the managers should begin
 * with it. The checks run from the order of these steps, through the odds and amounts of the
 * cards, to what claiming grants.
 */
#include "engine/SeededRandom.h"
#include "support/MetaFixture.h"

#include <map>
#include <memory>

namespace {

class ChestsManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        characterData = {MakeCharacter(0, false), MakeCharacter(1), MakeCharacter(2)};
        // Generators 0 and 1 run and generator 2 does not, so an upgrade card for 2 would show
        // that locked generators are being drawn. Character 0 plays the same part among the
        // characters.
        generators = {MakeRunningGenerator(0, 1, 1), MakeRunningGenerator(1, 1, 1), MakeGenerator(2)};
        chestData.ChanceForLevelUp = 10;
        chestData.ChanceForCharacter = 10;
        chestData.ChanceForResource = 80;
        storeData.ChestsPrices = {30, 30, 30};
    }
    void Start() {
        // The manager has to exist before its event can be subscribed to, so InitAll comes first.
        InitAll();
        chests->OnChestOpen.Subscribe([this] {
            ++opened;
            // Copies the stock as it stands during the event, which lets a test tell whether the
            // chest was taken before or after it.
            chestsWhenOpened.push_back(storeData.CardsChests);
        });
    }
    int opened = 0;
    std::vector<std::vector<int>> chestsWhenOpened;
};

TEST_F(ChestsManagerTest, NoChestOfTheLevelMeansNoCardsAndNoEvent) {
    Start();
    storeData.CardsChests = {1, 0, 0};
    EXPECT_FALSE(chests->OpenChest(1).has_value());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(chestData.CurrentRewardCards.empty());
    EXPECT_TRUE(analytics->Events.empty());
}

TEST_F(ChestsManagerTest, OpeningTakesOneChestLogsItAndTellsBeforeTheCardsAreDealt) {
    Start();
    storeData.CardsChests = {0, 0, 2};
    // Runs inside OpenChest, the only moment at which the order of event and cards can be seen.
    chests->OnChestOpen.Subscribe([this] { EXPECT_TRUE(chestData.CurrentRewardCards.empty()); });
    const auto cards = chests->OpenChest(2);
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->size(), 3u);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(chestsWhenOpened[0], (std::vector<int>{0, 0, 1})) << "taken from the stock before the event";
    ASSERT_EQ(analytics->Events.size(), 1u);
    const auto& sent = analytics->Events[0];
    EXPECT_EQ(sent.Event, "item_spent");
    EXPECT_EQ(sent.SpentWith, IAnalytics::Currency::Premium);
    EXPECT_EQ(sent.Context, "Open Chest");
    EXPECT_EQ(sent.Amount, 1.0);
    EXPECT_EQ(sent.Id, "2");
    ASSERT_EQ(chestData.CurrentRewardCards.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(chestData.CurrentRewardCards[i].has_value());
        // The returned cards and the stored slots must be the same set in the same order, since a
        // card is claimed by its slot number.
        EXPECT_EQ(chestData.CurrentRewardCards[i]->RewardType, (*cards)[i].RewardType);
        EXPECT_FALSE((*cards)[i].RewardClaimed);
    }
}

// Weights 10, 10, 80 over many chests of every level: the kinds, targets and amounts dealt.
TEST_F(ChestsManagerTest, CardsFollowTheWeightsAndTheirAmountRanges) {
    // A fixed seed makes the run repeatable, so the tolerances below cannot fail by chance from
    // one run to the next.
    Services::SetRandom(std::make_unique<SeededRandom>(11));
    Start();
    constexpr int Chests = 3000;
    std::map<CardRewardType, int> kinds;
    std::map<int, int> resources;
    for (int i = 0; i < Chests; ++i) {
        const int level = i % 3;
        // Set back to one each time, because the previous opening of this level used it up.
        storeData.CardsChests[static_cast<std::size_t>(level)] = 1;
        const auto cards = chests->OpenChest(level);
        ASSERT_TRUE(cards.has_value());
        for (const RewardCard& card : *cards) {
            ++kinds[card.RewardType];
            switch (card.RewardType) {
            case CardRewardType::GeneratorUpgrade:
                EXPECT_TRUE(card.ID == 0 || card.ID == 1) << "an unlocked generator";
                EXPECT_GE(card.RewardAmount, 3);
                EXPECT_LE(card.RewardAmount, 5);
                break;
            case CardRewardType::CharacterUpgrade:
                EXPECT_TRUE(card.ID == 1 || card.ID == 2) << "a character left to win";
                EXPECT_GE(card.RewardAmount, 2);
                EXPECT_LE(card.RewardAmount, 3);
                break;
            case CardRewardType::Resource:
                ++resources[card.ID];
                if (card.ID == Gems) {
                    EXPECT_GE(card.RewardAmount, 12);
                    EXPECT_LE(card.RewardAmount, 15);
                } else if (card.ID == Bolt) {
                    EXPECT_GE(card.RewardAmount, 2);
                    EXPECT_LE(card.RewardAmount, 3);
                } else {
                    // Also rejects any resource besides these three. The gold amount depends on
                    // production and level, so GoldCard checks it.
                    EXPECT_EQ(card.ID, Gold);
                }
                break;
            default:
                ADD_FAILURE() << "hero cards come only from adventure rolls";
            }
        }
    }
    // Rolls 1 to 99: 10 generator, 10 character, 79 resource.
    const double cards = 3.0 * Chests;
    // With 9000 cards the expected share is about 0.101 and its standard deviation about 0.003, so
    // 0.015 leaves room for chance but not for a wrong weight.
    EXPECT_NEAR(kinds[CardRewardType::GeneratorUpgrade] / cards, 10.0 / 99, 0.015);
    EXPECT_NEAR(kinds[CardRewardType::CharacterUpgrade] / cards, 10.0 / 99, 0.015);
    EXPECT_NEAR(kinds[CardRewardType::Resource] / cards, 79.0 / 99, 0.015);
    // Uses count because operator[] would insert the missing key.
    EXPECT_EQ(resources.count(Ticket), 0u);
    for (const int resource : {Gold, Gems, Bolt}) {
        // Measured against the resource cards alone, about 7200 of them, so each of the three
        // should take a third.
        EXPECT_NEAR(resources[resource] / double(kinds[CardRewardType::Resource]), 1.0 / 3, 0.03);
    }
}

TEST_F(ChestsManagerTest, TheLastWeightIsNeverReachedByTheRoll) {
    // Weights 1, 1, 0: MaxRoll 2, so the roll is always 1 and the card a generator card.
    chestData.ChanceForLevelUp = 1;
    chestData.ChanceForCharacter = 1;
    chestData.ChanceForResource = 0;
    Start();
    // A roll of 2 would give a character card, so 150 cards without one show that the upper bound
    // is left out.
    for (int i = 0; i < 50; ++i) {
        storeData.CardsChests[0] = 1;
        const auto cards = chests->OpenChest(0);
        for (const RewardCard& card : *cards) {
            EXPECT_EQ(card.RewardType, CardRewardType::GeneratorUpgrade);
        }
    }
}

TEST_F(ChestsManagerTest, WithNoCharacterLeftACharacterRollBecomesAResource) {
    chestData.ChanceForLevelUp = 0;
    chestData.ChanceForCharacter = 100;
    // The weights add up to 101, so rolls run from 1 to 100 and all of them land on the character.
    // The resource weight itself is never reached, and each resource card seen here comes from the
    // fallback.
    chestData.ChanceForResource = 1;
    characterData[1].Unlocked = true;
    characterData[2].Unlocked = true;
    Start();
    std::map<int, int> resources;
    for (int i = 0; i < 300; ++i) {
        storeData.CardsChests[0] = 1;
        const auto cards = chests->OpenChest(0);
        for (const RewardCard& card : *cards) {
            EXPECT_EQ(card.RewardType, CardRewardType::Resource);
            ++resources[card.ID];
        }
    }
    // A fallback to one fixed resource would leave a single key; 900 cards are ample for all three
    // to turn up.
    EXPECT_EQ(resources.size(), 3u) << "a freshly drawn resource each time";
}

struct GoldCase {
    const char* name;
    bool producing;
    int playerLevel;
    double amount;
};

class GoldCard : public ChestsManagerTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldCard, IsWorthFourHundredSecondsOfGoldPerLevelPlusAThousand) {
    const GoldCase& c = GetParam();
    // Replaced before Start, so that the managers are initialised with this single generator.
    generators = {c.producing ? MakeRunningGenerator(0, 1, 1) : MakeGenerator(0)};
    generators[0].BaseResourceGeneration = {8};
    generators[0].ResourceGenerationMultipler = {1.0f};
    Start();
    // Past the short level table of the fixture, which Init would cap.
    playerData.Level = c.playerLevel;
    // Confirms the production rate first, so a wrong amount below points to the card's formula and
    // not to the generator.
    ASSERT_DOUBLE_EQ(generatorsManager->ResourcePerSecondFromRunningGenerators(Gold),
                     c.producing ? 2.0 : 0.0);
    EXPECT_DOUBLE_EQ(chests->GetRewardAmount(CardRewardType::Resource, Gold), c.amount);
}

// The second amount works out as 400 seconds x 2 gold x (4 + 1) + 1000 = 5000. With nothing
// running the product is zero and the flat 1000 remains.
INSTANTIATE_TEST_SUITE_P(Cases, GoldCard,
                         ::testing::Values(GoldCase{"NothingRunning", false, 0, 1000.0},
                                           GoldCase{"TwoGoldASecondAtLevelFour", true, 4, 5000.0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ChestsManagerTest, ClaimingGrantsEachCardOnceAndANewChestDropsTheRest) {
    Start();
    const double gold = 1234.0;
    chestData.CurrentRewardCards = {RewardCard(CardRewardType::Resource, gold, Gold),
                                    RewardCard(CardRewardType::CharacterUpgrade, 3.0, 1),
                                    RewardCard(CardRewardType::GeneratorUpgrade, 4.0, 1)};
    chests->ClaimCard(0);
    // The first claim emptied the slot, so the repeat finds nothing and the gold stays at 1234
    // instead of doubling.
    chests->ClaimCard(0);
    EXPECT_EQ(economyData.Resources[Gold], gold);
    chests->ClaimCard(1);
    EXPECT_EQ(characterData[1].UnlockPoints, 3);
    const int levelBefore = generators[1].CurrentLevel;
    chests->ClaimCard(2);
    EXPECT_EQ(generators[1].CurrentLevel, levelBefore + 4);
    // Claimed slots are emptied but stay in the list, so the other cards keep their numbers.
    for (const auto& slot : chestData.CurrentRewardCards) {
        EXPECT_FALSE(slot.has_value());
    }
    // A set of which only the first card is claimed, then a new chest.
    storeData.CardsChests[0] = 2;
    chests->OpenChest(0);
    chests->ClaimCard(0);
    // Slot 0 is empty and slots 1 and 2 are still unclaimed at this point; the new chest must fill
    // all three.
    chests->OpenChest(0);
    for (const auto& slot : chestData.CurrentRewardCards) {
        EXPECT_TRUE(slot.has_value()) << "a fresh set of three";
    }
}

TEST_F(ChestsManagerTest, ClaimingBeforeAnyChestOrOutsideTheSetDoesNothing) {
    Start();
    // No chest has been opened, so the set is empty and even slot 0 is out of range; -1 covers the
    // lower side.
    for (const int slot : {0, 2, 3, -1}) {
        chests->ClaimCard(slot);
    }
    EXPECT_EQ(economyData.Resources, (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(ChestsManagerTest, CharacterCardsUnlockAtTen) {
    Start();
    // 8 + 3 makes 11, but the points stop at 10, so the surplus point is not kept.
    characterData[2].UnlockPoints = 8;
    chestData.CurrentRewardCards = {RewardCard(CardRewardType::CharacterUpgrade, 3.0, 2)};
    chests->ClaimCard(0);
    EXPECT_TRUE(characterData[2].Unlocked);
    EXPECT_EQ(characterData[2].UnlockPoints, 10);
}

} // namespace
