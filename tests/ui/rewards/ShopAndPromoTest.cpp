/*
 * Sells gem packs and the promotional pack through their panels and checks prices, balances and
 * which panel is open. A buy button opens the store sheet, the player's answer is given there by a
 * tap, and the gems are counted one frame later. The offer depends on the game's clock, so its
 * tests move the clock on and run frames for the root to react. One index names the same pack in
 * the buttons, the prices and the amounts.
 */
#include "ui/InterfaceFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "rewards/IAPStore.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIManager.h"
#include "ui/platform/StoreSheet.h"
#include "ui/rewards/UIShopPanel.h"

namespace {

// The game with its interface, purchases answered on the window's store sheet.
class ShopAndPromoTest : public InterfaceFixture {
protected:
    // Start() has to come after the sheet is installed, and the sheet after the session, whose
    // world it needs. No list of offers is passed, as these tests do not read the sheet's texts.
    void SetUp() override {
        InterfaceFixture::SetUp();
        GameOptions options;
        options.DataFolder = catalogue.DataFolder();
        options.WithInterface = true;
        session = std::make_unique<GameSession>(options);
        Services::SetPurchasing(std::make_unique<StoreSheet>(session->world()));
        ASSERT_TRUE(session->Start());
        CloseConsentPanel();
        MarkStoriesTold(session->world());
        SkipLoading();
    }
    double GemsBalance() { return Manager<EconomyManager>().Resource(Gems); }
    // Into the promotion's day: the second day of the cycle a new game starts.
    void WaitForThePromotionsDay() {
        // 25 hours is one more than the first day holds, so the clock lands in the second. The
        // frames then give the root time to open the offer by itself, so tests calling this find
        // the panel already up.
        clock->Advance(25.0f * 3600.0f);
        RunFrames(2, 0.2f);
    }
};

TEST_F(ShopAndPromoTest, TheGemCounterOpensTheShopWithTheStoresAmountsAndPrices) {
    ASSERT_TRUE(Input::TapButton(world(), "ShopButton"));
    ASSERT_TRUE(Shown("ShopPanel"));
    const auto& store = Data().IAPStoreData;
    // Rows are numbered by the store's own indexes. The promotional pack, index 4, therefore
    // leaves a gap, and the pack after it is still row 5 with price 5.
    EXPECT_EQ(Widget<Label>("ShopRow 1Title").Text, "450");
    EXPECT_EQ(Widget<Label>("BuyGemsButton 1Label").Text, "BUY $ 4.99");
    EXPECT_EQ(Widget<Label>("BuyGemsButton 5Label").Text, UIShopPanel::PriceText(store.PremiumPrices[5]));
    EXPECT_FALSE(Shown("ShopRow 4")) << "the promotional pack has a panel of its own";
    // A round price keeps its two decimals.
    EXPECT_EQ(UIShopPanel::PriceText(5.0f), "BUY $ 5.00");
    ASSERT_TRUE(Input::TapButton(world(), "ShopCloseButton"));
    EXPECT_FALSE(Shown("ShopPanel"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    ASSERT_TRUE(Input::TapButton(world(), "GemsLabel")) << "the counter itself opens it too";
    EXPECT_TRUE(Shown("ShopPanel"));
}

TEST_F(ShopAndPromoTest, AGemPackBoughtOnTheStoreSheetArrivesAndACancelledOneChangesNothing) {
    ASSERT_TRUE(Input::TapButton(world(), "ShopButton"));
    const double before = GemsBalance();
    ASSERT_TRUE(Input::TapButton(world(), "BuyGemsButton 2"));
    ASSERT_TRUE(Shown(StoreSheet::ObjectName));
    ASSERT_TRUE(Input::TapButton(world(), "StoreSheetBuy"));
    // The sheet's answer is handled in this frame; read straight after the tap, the balance would
    // still be the old one.
    RunFrames(1, 0.2f);
    EXPECT_EQ(GemsBalance(), before + Data().IAPStoreData.PremiumAmounts[2]);

    ASSERT_TRUE(Input::TapButton(world(), "BuyGemsButton 5"));
    ASSERT_TRUE(Input::TapButton(world(), "StoreSheetCancel"));
    RunFrames(1, 0.2f);
    EXPECT_EQ(GemsBalance(), before + Data().IAPStoreData.PremiumAmounts[2]);
    // Bolts are checked besides gems, so that a cancelled pack is seen to grant neither.
    EXPECT_EQ(Manager<EconomyManager>().Resource(Bolt), 0.0);
    EXPECT_TRUE(Shown("ShopPanel")) << "the shop stays for the next pack";
}

TEST_F(ShopAndPromoTest, AfterTheGemsVideoItsButtonWaitsAndCountsDown) {
    ASSERT_TRUE(Input::TapButton(world(), "ShopButton"));
    EXPECT_EQ(Widget<Label>("ShopVideoButtonLabel").Text, "AD");
    const double before = GemsBalance();
    ASSERT_TRUE(Input::TapButton(world(), "ShopVideoButton"));
    RunFrames(2, 0.2f);
    EXPECT_EQ(GemsBalance(), before + Data().VideoData.GemsForVideo);
    EXPECT_FALSE(Widget<Button>("ShopVideoButton").Interactable);
    // Leaves 61 s of the wait. The frames take a fraction of a second off that, so a little over
    // 60 s remain, shown as 1:00.
    clock->Advance(Data().VideoData.TimeToGetRewardVideo - 61.0f);
    RunFrames(2, 0.2f);
    EXPECT_EQ(Widget<Label>("ShopVideoButtonLabel").Text, "1:00");
}

TEST_F(ShopAndPromoTest, ThePromoPopsUpOnItsDayOnceAndTheOfferButtonOpensItAgain) {
    EXPECT_FALSE(Shown("PromoPanel"));
    EXPECT_FALSE(Shown("ShowPromoPanelButton"));
    WaitForThePromotionsDay();
    ASSERT_TRUE(Shown("PromoPanel")) << "by the root's rule";
    EXPECT_EQ(Widget<Label>("PromoBuyButtonLabel").Text,
              UIShopPanel::PriceText(Data().IAPStoreData.PremiumPrices[4]));
    ASSERT_TRUE(Input::TapButton(world(), "PromoCloseButton"));
    EXPECT_FALSE(Shown("PromoPanel"));
    // Gives the root 0.8 s in which it could open the offer again. The day is not over, so only
    // the earlier closing keeps it away.
    RunFrames(4, 0.2f);
    EXPECT_FALSE(Shown("PromoPanel")) << "closed for this start of the game";
    ASSERT_TRUE(Shown("ShowPromoPanelButton")) << "the button stays for the day";

    ASSERT_TRUE(Input::TapButton(world(), "ShowPromoPanelButton"));
    ASSERT_TRUE(Shown("PromoPanel"));
    const double before = GemsBalance();
    ASSERT_TRUE(Input::TapButton(world(), "PromoBuyButton"));
    // The offer closes as soon as its button is tapped, before the sheet is answered. Cancelling
    // on the sheet would thus not lead back to an open offer.
    EXPECT_FALSE(Shown("PromoPanel"));
    EXPECT_EQ(UIObject::ActivePanel, nullptr);
    ASSERT_TRUE(Input::TapButton(world(), "StoreSheetBuy"));
    RunFrames(1, 0.2f);
    EXPECT_EQ(GemsBalance(), before + Data().IAPStoreData.PremiumAmounts[4]);
}

TEST_F(ShopAndPromoTest, TheOfferButtonWaitsWhileAnotherPanelIsOpen) {
    WaitForThePromotionsDay();
    // The offer has opened by itself, so it is closed first to let the shop become the open panel.
    ASSERT_TRUE(Input::TapButton(world(), "PromoCloseButton"));
    ASSERT_TRUE(Input::TapButton(world(), "ShopButton"));
    UIManager& root = *world().Find(UIManager::ObjectName)->GetComponent<UIManager>();
    // Asks the root directly, past any button. The request is turned down while the shop is open,
    // so the shop is neither covered nor replaced.
    root.OpenPromoPanel();
    EXPECT_FALSE(Shown("PromoPanel"));
    EXPECT_TRUE(Shown("ShopPanel"));
}

} // namespace
