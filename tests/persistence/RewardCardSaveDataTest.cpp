/*
 * Checks how a chest's unclaimed reward cards go into the save file and come back. One test
 * carries a chest through FromChest, the writer, the reader and ToChest; the other hands ToChest
 * cards with one bad value and looks for the warning in the log. Both need the game started first,
 * because ToChest checks ids against the loaded catalogue.
 */
#include "support/GameFixture.h"

#include "persistence/RewardCardSaveData.h"
#include "persistence/SaveFileFormat.h"
#include "rewards/ChestData.h"

#include <string>
#include <vector>

namespace {

class RewardCardSaveDataTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
    }
    // An id taken from the loaded catalogue, so the upgrade card is not dropped as an unknown
    // building.
    int Building() { return Data().GeneratorsData.front().ID; }
};

TEST_F(RewardCardSaveDataTest, UnturnedCardsGoToTheSaveSlotBySlotAndComeBackIntoTheirSlots) {
    ChestData chest;
    chest.CurrentRewardCards = {std::nullopt, RewardCard(CardRewardType::Resource, 1500.5, Gold),
                                RewardCard(CardRewardType::GeneratorUpgrade, 4.0, Building())};
    MainSaveFile file;
    file.savedGenerators.emplace_back(); // a file with no generators is no game
    file.UnclaimedRewardCards = RewardCardSaveData::FromChest(chest);
    std::string error;
    const auto read = SaveFileFormat::Read(SaveFileFormat::Write(file), "test", error);
    ASSERT_TRUE(read.has_value()) << error;
    ASSERT_EQ(read->UnclaimedRewardCards.size(), 2u);
    // The empty slot 0 gets no record, so two records stand for three slots and the first one
    // carries slot 1.
    EXPECT_EQ(read->UnclaimedRewardCards[0].Slot, 1);

    ChestData loaded;
    RewardCardSaveData::ToChest(read->UnclaimedRewardCards, Data(), loaded);
    ASSERT_EQ(loaded.CurrentRewardCards.size(), 3u);
    EXPECT_FALSE(loaded.CurrentRewardCards[0].has_value());
    EXPECT_EQ(loaded.CurrentRewardCards[1]->RewardAmount, 1500.5);
    EXPECT_EQ(loaded.CurrentRewardCards[2]->RewardType, CardRewardType::GeneratorUpgrade);
    EXPECT_EQ(loaded.CurrentRewardCards[2]->ID, Building());

    ChestData none;
    RewardCardSaveData::ToChest({}, Data(), none);
    EXPECT_TRUE(none.CurrentRewardCards.empty()) << "an older file without the key: no cards";
}

TEST_F(RewardCardSaveDataTest, CardsTheCatalogueCannotDealAreDroppedWithAWarning) {
    struct Case {
        const char* Name;
        RewardCardSaveData Card;
        const char* Logged;
    };
    // The values of a card are slot, kind, amount and id. Kinds 0, 1 and 2 look the id up among
    // buildings, characters and resources.
    const std::vector<Case> cases = {
        {"slot beyond three", {3, 2, 10.0, Gold}, "slot 3 is not one of a chest's three"},
        {"negative slot", {-1, 2, 10.0, Gold}, "slot -1"},
        {"unknown building", {0, 0, 3.0, 9999}, "no building has the id 9999"},
        {"unknown character", {0, 1, 2.0, 9999}, "no character has the id 9999"},
        {"unknown resource", {0, 2, 5.0, 7}, "no resource has the index 7"},
        {"hero card", {0, 3, 1.0, 0}, "the kind 3 is not one a chest deals"},
        {"nothing to give", {0, 2, 0.0, Gems}, "is not a positive number"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Without this, a warning from an earlier case could satisfy the check below.
        Services::Logger().Clear();
        ChestData chest;
        RewardCardSaveData::ToChest({test.Card}, Data(), chest);
        EXPECT_TRUE(chest.CurrentRewardCards.empty());
        EXPECT_TRUE(Services::Logger().Contains(test.Logged));
    }
    // Two cards for one slot: the first stays.
    ChestData chest;
    // Both cards are valid alone. The 12 Gems come first and keep slot 1; the 3 Bolt are refused.
    RewardCardSaveData::ToChest({{1, 2, 12.0, Gems}, {1, 2, 3.0, Bolt}}, Data(), chest);
    ASSERT_TRUE(chest.CurrentRewardCards[1].has_value());
    EXPECT_EQ(chest.CurrentRewardCards[1]->ID, Gems);
    EXPECT_TRUE(Services::Logger().Contains("slot 1 holds a card already"));
}

} // namespace
