/*
 * Checks how the economy manager spends, adds and randomly picks resources. The fixture subscribes
 * to the added-resource event and records each event together with the balance at that moment, so
 * tests can compare what was reported with what was stored.
 */
#include "support/ManagersFixture.h"

#include "engine/SeededRandom.h"

#include <set>

namespace {

class EconomyTest : public ManagersFixture {
protected:
    void SetUp() override {
        ManagersFixture::SetUp();
        InitManagers();
        // The balance is read inside the callback, since reading it later could not show whether
        // it was updated before the event.
        economy->OnResourceAdded.Subscribe([this](EconomyManager& sender, const AddResourceEvent& added) {
            EXPECT_EQ(&sender, economy);
            events.push_back(added);
            balancesSeen.push_back(sender.Resource(added.ResourceIndex));
        });
    }
    std::vector<AddResourceEvent> events;
    std::vector<double> balancesSeen;
};

TEST_F(EconomyTest, AffordingExactlyTheBalanceSpendsItAll) {
    economy->AddResource(Gems, 5);
    EXPECT_TRUE(economy->CanAfford(Gems, 5));
    EXPECT_TRUE(economy->SpendResourceIfPossible(Gems, 5));
    EXPECT_EQ(economy->Resource(Gems), 0.0);
    EXPECT_FALSE(economy->SpendResourceIfPossible(Gems, 0.5));
    EXPECT_EQ(economy->Resource(Gems), 0.0);
}

TEST_F(EconomyTest, CostVectorsCheckOnlyTheirOwnLength) {
    economyData.Resources = {100, 0, 3, 0};
    // Three costs against four balances: the resource without a cost is not checked.
    EXPECT_TRUE(economy->CanSpendResources({100, 0, 3}));
    EXPECT_FALSE(economy->CanSpendResources({100, 0, 4}));
    EXPECT_FALSE(economy->CanSpendResources({101, 0, 3}));
    economy->SpendResources({100, 0, 3});
    EXPECT_EQ(economyData.Resources, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(events.empty()) << "spending raises no resource-added event";
}

TEST_F(EconomyTest, EveryAdditionIsReportedWithTheBalanceAlreadyUpdated) {
    economy->AddResource(Gold, 0);
    // A negative amount is applied and reported like any other, taking the balance below zero.
    economy->AddResource(Gold, -10);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Amount, 0.0);
    EXPECT_EQ(events[1].Amount, -10.0);
    EXPECT_EQ(events[1].ResourceIndex, Gold);
    EXPECT_EQ(balancesSeen, (std::vector<double>{0, -10}));
}

TEST_F(EconomyTest, RandomRewardResourceIsNeverTickets) {
    Services::SetRandom(std::make_unique<SeededRandom>(7));
    std::set<int> seen;
    // The fixed seed makes the draws repeatable, and 300 are enough for each allowed resource to
    // turn up.
    for (int i = 0; i < 300; ++i) {
        seen.insert(economy->RandomResourceIdForReward());
    }
    EXPECT_EQ(seen, (std::set<int>{Gold, Gems, Bolt}));
    std::set<int> any;
    for (int i = 0; i < 300; ++i) {
        any.insert(economy->RandomResourceId());
    }
    EXPECT_EQ(any, (std::set<int>{Gold, Gems, Bolt, Ticket}));
}

} // namespace
