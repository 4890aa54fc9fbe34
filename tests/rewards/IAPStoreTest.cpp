#include "support/MetaFixture.h"

namespace {

class IAPStoreTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        storeData.ChestsPrices = {30, 50, 80};
        storeData.ChestsPackAmount = 5;
        storeData.ChestsPackPrice = 120;
        InitAll();
        economy->OnResourceAdded.Subscribe([this](EconomyManager&, const AddResourceEvent&) { ++added; });
    }
    int added = 0;
};

TEST_F(IAPStoreTest, AChestCostsItsPriceInGemsAndOnlyWhenAffordable) {
    economyData.Resources[Gems] = 49;
    EXPECT_FALSE(store->CanBuyChest(1, 1));
    store->MakeChestPurchase(1, 1);
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(economyData.Resources[Gems], 49);
    economyData.Resources[Gems] = 50;
    store->MakeChestPurchase(1, 1);
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(economyData.Resources[Gems], 0);
    economyData.Resources[Gems] = 100;
    store->MakeChestPurchase(0, 3);
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(economyData.Resources[Gems], 10);
    EXPECT_EQ(added, 0) << "spending raises no resource-added event";
}

TEST_F(IAPStoreTest, ACountBelowOneBuysNothingAndPaysNothing) {
    economyData.Resources[Gems] = 10;
    for (const int amount : {0, -2}) {
        EXPECT_FALSE(store->CanBuyChest(0, amount));
        store->MakeChestPurchase(0, amount);
    }
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(economyData.Resources[Gems], 10);
}

TEST_F(IAPStoreTest, ThePackAddsItsChestsToTheFirstLevel) {
    economyData.Resources[Gems] = 119;
    EXPECT_FALSE(store->CanBuyChestsPack());
    store->MakeChestsPackPurchase();
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{0, 0, 0}));
    economyData.Resources[Gems] = 130;
    store->MakeChestsPackPurchase();
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(economyData.Resources[Gems], 10);
}

TEST_F(IAPStoreTest, AddingAndConsumingMoveOneChestOfTheLevel) {
    store->AddChests(0);
    store->AddChests(0);
    store->ConsumeChest(0);
    store->AddChests(2);
    EXPECT_EQ(store->ChestsAmount(0), 1);
    EXPECT_EQ(store->ChestsAmount(1), 0);
    EXPECT_EQ(store->ChestsAmount(2), 1);
}

} // namespace
