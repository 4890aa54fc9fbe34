/*
 * Exercises the in-app store from two sides: chests paid for with gems, and gems or bolts paid for
 * with real money through a scripted purchase service. The fixtures fill the store's data before
 * InitAll, and the tests read the same records afterwards to see what a purchase changed. Answers
 * from the purchase service wait in Services::Reports() until Deliver() is called, so a test
 * controls what happens before and after an answer. The promotion tests move a fake clock, since
 * the offer depends on the whole days since its stored start date.
 */
#include "support/MetaFixture.h"

#include "engine/FakeClock.h"
#include "engine/platform/ScriptedPurchasing.h"
#include "rewards/DateCalculator.h"

namespace {

class IAPStoreTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        storeData.ChestsPrices = {30, 50, 80};
        storeData.ChestsPackAmount = 5;
        storeData.ChestsPackPrice = 120;
        InitAll();
        // Subscribed after InitAll, so resources added during start-up are not counted.
        economy->OnResourceAdded.Subscribe([this](EconomyManager&, const AddResourceEvent&) { ++added; });
    }
    int added = 0;
};

// The price of the level is multiplied by the count: one chest of level 1 costs 50 gems, so 49 are
// refused and 50 leave 0. Three chests of level 0 cost 3 times 30 = 90, and 100 gems leave 10.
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
    // A negative count needs its own refusal: -2 times 30 is a cost of -60, which a balance of 10
    // would cover, and paying it would add gems.
    for (const int amount : {0, -2}) {
        EXPECT_FALSE(store->CanBuyChest(0, amount));
        store->MakeChestPurchase(0, amount);
    }
    EXPECT_EQ(storeData.CardsChests, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(economyData.Resources[Gems], 10);
}

// 119 gems are one short of the pack's 120, and nothing moves. With 130 the pack puts 5 chests at
// level 0 and leaves 10 gems.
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

namespace {

// The real-money side, against the scripted purchase service.
class IAPPurchasesTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 5, 4, 9));
        // The raw pointers are taken before the move, which leaves the unique_ptr empty; the tests
        // go on steering the clock and the service through them.
        clock = clockOwner.get();
        Services::SetClock(std::move(clockOwner));
        auto purchasingOwner = std::make_unique<ScriptedPurchasing>();
        purchasing = purchasingOwner.get();
        Services::SetPurchasing(std::move(purchasingOwner));
        storeData.PremiumPrices = {0.99f, 4.99f, 9.99f, 19.99f, 2.99f, 1.99f};
        // Indexed by product id, in the order of IAPStore::ProductIds: id 0 gives 80 gems and id 5
        // gives 150 bolts.
        storeData.PremiumAmounts = {80, 450, 1000, 2200, 400, 150};
        storeData.ChestsPrices = {30, 50, 80};
        // Starts the promotion's cycle at the current moment, so a test begins on day zero unless
        // it moves the date before InitStore.
        storeData.LastTimePromoWasProposed = clock->Now();
    }
    // Kept apart from SetUp so that a test can change the data first. Delivering the reports hands
    // over the service's start-up answer; until then the store refuses purchases as not
    // initialized.
    void InitStore() {
        InitAll();
        Services::Reports().Deliver();
    }
    bool Logged(const std::string& line) const { return Services::Logger().Contains(line); }

    FakeClock* clock = nullptr;
    ScriptedPurchasing* purchasing = nullptr;
};

TEST_F(IAPPurchasesTest, EachProductAddsItsAmountBoltsForTheBoltsPackGemsOtherwise) {
    InitStore();
    EXPECT_TRUE(Logged("OnInitialized: PASS"));
    EXPECT_EQ(purchasing->Configured(),
              (std::vector<std::string>{"quillbrookgems", "quillbrookgems2", "quillbrookgems3",
                                        "quillbrookgems4", "quillbrookgemspromo", "quillbrookbolts"}));
    for (int id = 0; id < IAPStore::ProductCount; ++id) {
        const std::string product = IAPStore::ProductIds[static_cast<std::size_t>(id)];
        const double gems = economyData.Resources[Gems];
        const double bolts = economyData.Resources[Bolt];
        store->MakePremiumPurchase(id);
        EXPECT_TRUE(Logged("Purchasing product asychronously: '" + product + "'"));
        EXPECT_EQ(economyData.Resources[Gems], gems) << "granted between frames, not at the tap";
        Services::Reports().Deliver();
        EXPECT_TRUE(Logged("ProcessPurchase: PASS. Product: '" + product + "'"));
        const bool isBolts = id == 5;
        EXPECT_EQ(economyData.Resources[Gems], gems + (isBolts ? 0.0 : storeData.PremiumAmounts[id]))
            << product;
        EXPECT_EQ(economyData.Resources[Bolt], bolts + (isBolts ? storeData.PremiumAmounts[id] : 0.0))
            << product;
        EXPECT_EQ(purchasing->Confirmed().back(), product);
    }
}

TEST_F(IAPPurchasesTest, AnUnknownProductAddsNothingAndIsStillCompleted) {
    InitStore();
    // Compared exactly: a different case is another product.
    purchasing->Deliver(PurchaseProduct{"QuillbrookGems", "QuillbrookGems", true});
    Services::Reports().Deliver();
    EXPECT_TRUE(Logged("ProcessPurchase: FAIL. Unrecognized product: 'QuillbrookGems'"));
    EXPECT_EQ(economyData.Resources[Gems], 0.0);
    EXPECT_EQ(purchasing->Confirmed(), std::vector<std::string>{"QuillbrookGems"});
}

TEST_F(IAPPurchasesTest, FailuresAreLoggedWithTheReasonAndChangeNothing) {
    InitStore();
    purchasing->Script({PurchaseFailureReason::PaymentDeclined});
    store->BuyConsumable("quillbrookgems3");
    Services::Reports().Deliver();
    EXPECT_TRUE(
        Logged("OnPurchaseFailed: FAIL. Product: 'quillbrookgems3', PurchaseFailureReason: PaymentDeclined"));
    store->BuyConsumable("quillbrookgems9");
    Services::Reports().Deliver();
    EXPECT_TRUE(
        Logged("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
               "purchase"));
    EXPECT_EQ(economyData.Resources[Gems], 0.0);
    EXPECT_TRUE(purchasing->Confirmed().empty());
}

TEST_F(IAPPurchasesTest, NothingIsBoughtBeforeTheServiceIsReadyOrWhenItFailedToStart) {
    // Set before InitAll, so that the start-up answer waiting to be delivered is this failure.
    purchasing->FailInitialization(InitializationFailureReason::AppNotKnown);
    InitAll();
    store->MakePremiumPurchase(0);
    EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
    // Without this the check after the second attempt would be met by the line from the first.
    Services::Logger().Clear();
    Services::Reports().Deliver();
    EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    store->MakePremiumPurchase(0);
    EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
    // Restoring on a store that failed to start returns silently, without even the line for an
    // unsupported platform.
    store->RestorePurchases();
    EXPECT_FALSE(Logged("RestorePurchases"));
    Services::Reports().Deliver();
    EXPECT_EQ(economyData.Resources[Gems], 0.0);
}

TEST_F(IAPPurchasesTest, OnlyApplePlatformsRestore) {
    struct Case {
        const char* Platform;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"LinuxPlayer", {"RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"}},
        {"Android", {"RestorePurchases FAIL. Not supported on this platform. Current = Android"}},
        {"IPhonePlayer",
         {"RestorePurchases started ...",
          "RestorePurchases continuing: True. If no further messages, no purchases available to restore."}},
    };
    InitStore();
    for (const Case& c : cases) {
        purchasing->SetPlatformName(c.Platform);
        Services::Logger().Clear();
        store->RestorePurchases();
        Services::Reports().Deliver();
        for (const std::string& line : c.Lines) {
            EXPECT_TRUE(Logged(line)) << c.Platform << ": " << line;
        }
        // Counting the lines also catches extra messages, which a search by content would let
        // through; it relies on the log being cleared for each case.
        EXPECT_EQ(Services::Logger().Lines().size(), c.Lines.size()) << c.Platform;
    }
}

// The difference in days is cut at the decimal point: 47 hours are 1.96 days and give 1. One hour
// in the future is -0.04 days and gives 0, where rounding down would give -1.
TEST(DateCalculator, CountsWholeDaysTruncatedTowardsZero) {
    auto clockOwner = std::make_unique<FakeClock>(DateTime::FromUtcCalendar(2026, 5, 4, 9));
    const DateTime now = clockOwner->Now();
    Services::SetClock(std::move(clockOwner));
    const struct {
        double HoursAgo;
        int Days;
    } cases[] = {{47, 1}, {23, 0}, {24, 1}, {72, 3}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateCalculator::DaysFromDate(now.AddSeconds(-c.HoursAgo * 3600.0)), c.Days) << c.HoursAgo;
    }
    EXPECT_LE(DateCalculator::DaysFromDate(now.AddSeconds(3 * 86400.0)), 0) << "a moment to come";
    // No fixture stands around this test, so the services are reset by hand to keep its fake clock
    // out of the tests that follow.
    Services::Reset();
}

// The offer holds while the whole days since the stored date equal 1: 24.1 and 47.9 hours count as
// day 1, 48.1 hours as day 2. At 80 hours, day 3, asking leaves the date alone, and the next Init
// moves it to the current time.
TEST_F(IAPPurchasesTest, ThePromotionRunsOnTheSecondDayAndANewCycleStartsAtAStartFromDayThree) {
    const DateTime dayZero = clock->Now();
    InitStore();
    const struct {
        double Hours;
        bool Offered;
    } cycle[] = {{0, false}, {23.9, false}, {24.1, true}, {47.9, true}, {48.1, false}, {71.9, false}};
    for (const auto& moment : cycle) {
        clock->Set(dayZero.AddSeconds(moment.Hours * 3600.0));
        EXPECT_EQ(store->CanShowPromo(false), moment.Offered) << moment.Hours << " h";
        EXPECT_EQ(store->CanShowPromo(true), moment.Offered) << moment.Hours << " h";
    }
    // Running on past the cycle changes nothing; the next start does.
    clock->Set(dayZero.AddSeconds(80 * 3600.0));
    EXPECT_FALSE(store->CanShowPromo(false));
    EXPECT_EQ(static_cast<DateTime>(storeData.LastTimePromoWasProposed), dayZero);
    store->Init(storeData, *economy);
    EXPECT_EQ(static_cast<DateTime>(storeData.LastTimePromoWasProposed), clock->Now());
    clock->Advance(30 * 3600.0);
    EXPECT_TRUE(store->CanShowPromo(false));

    // A start during the cycle keeps it.
    store->Init(storeData, *economy);
    EXPECT_TRUE(store->CanShowPromo(false));
}

TEST_F(IAPPurchasesTest, AClosedOfferStopsPoppingUpButKeepsItsButtonForTheDay) {
    // Places the start of the cycle 30 hours in the past without changing the final time, so that
    // InitStore finds day 1 and the promotion is on offer.
    clock->Advance(-30 * 3600.0);
    storeData.LastTimePromoWasProposed = clock->Now();
    clock->Advance(30 * 3600.0);
    InitStore();
    ASSERT_TRUE(store->CanShowPromo(false));
    store->PromoClosed();
    EXPECT_TRUE(storeData.PromoDisplayed);
    // PromoDisplayed holds back the pop-up, asked for with false; the button, asked for with true,
    // stays available on the same day.
    EXPECT_FALSE(store->CanShowPromo(false));
    EXPECT_TRUE(store->CanShowPromo(true));
}

} // namespace
