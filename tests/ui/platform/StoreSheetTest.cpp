/*
 * Buys gem packs through the on-screen store sheet and checks that the player's answer reaches the
 * game. A purchase request opens the sheet, which keeps taps from the game's buttons until the
 * player buys or cancels. After the next frame the outcome is in the log and, for a purchase, the
 * gems are in the balance. The sheet has to be installed before the session starts, because
 * start-up initialises the store.
 */
#include "ui/InterfaceFixture.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/platform/StoreSheet.h"

namespace {

// The game with its interface and the window's store sheet in place of the scripted store.
class StoreSheetTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        GameOptions options;
        options.DataFolder = catalogue.DataFolder();
        options.WithInterface = true;
        session = std::make_unique<GameSession>(options);
        // The lambda names its return type because its two returns, an Offer and std::nullopt,
        // differ in type and could not be deduced.
        Services::SetPurchasing(std::make_unique<StoreSheet>(
            session->world(), [](const std::string& id) -> std::optional<StoreSheet::Offer> {
                // Only product 1 gets an offer. Product 0 is left without one, which the cancel
                // test relies on to see the bare id.
                if (id == "quillbrookgems2") {
                    return StoreSheet::Offer{"450 gems", "$4.99"};
                }
                return std::nullopt;
            }));
        ASSERT_TRUE(session->Start());
        CloseConsentPanel();
        MarkStoriesTold(world());
        SkipLoading();
    }
    bool Logged(const std::string& line) const { return Services::Logger().Contains(line); }
    double GemsFor(int id) const { return UIIAPStoreController::Instance->GemsAmount(id); }
};

TEST_F(StoreSheetTest, BuyGrantsTheProductAtTheNextFrame) {
    EXPECT_TRUE(Logged("OnInitialized: PASS"));
    const double gems = Manager<EconomyManager>().Resource(Gems);
    UIIAPStoreController::Instance->MakeGemsPurchase(1);
    ASSERT_TRUE(Shown(StoreSheet::ObjectName));
    EXPECT_EQ(Widget<Label>("StoreSheetProduct").Text, "450 gems");
    EXPECT_EQ(Widget<Label>("StoreSheetPrice").Text, "$4.99");
    EXPECT_EQ(Object(Canvas::ObjectName).Children().back(), &Object(StoreSheet::ObjectName))
        << "over every panel";
    EXPECT_FALSE(Input::TapButton(world(), "SettingsButton")) << "the sheet takes every tap";

    ASSERT_TRUE(Input::TapButton(world(), "StoreSheetBuy"));
    EXPECT_FALSE(Shown(StoreSheet::ObjectName));
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems), gems) << "not inside the tap";
    RunFrames(1, 0.2f);
    EXPECT_TRUE(Logged("ProcessPurchase: PASS. Product: 'quillbrookgems2'"));
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems), gems + GemsFor(1));
}

TEST_F(StoreSheetTest, CancelLogsTheFailureAndGrantsNothing) {
    const double gems = Manager<EconomyManager>().Resource(Gems);
    UIIAPStoreController::Instance->MakeGemsPurchase(0);
    EXPECT_EQ(Widget<Label>("StoreSheetProduct").Text, "quillbrookgems") << "an unknown offer shows its id";
    ASSERT_TRUE(Input::PressButton(world(), "StoreSheetCancel"));
    // Gives the answer its frame, as after a purchase, before the log and the balance are read.
    RunFrames(1, 0.2f);
    EXPECT_TRUE(
        Logged("OnPurchaseFailed: FAIL. Product: 'quillbrookgems', PurchaseFailureReason: UserCancelled"));
    EXPECT_EQ(Manager<EconomyManager>().Resource(Gems), gems);
    EXPECT_FALSE(Shown(StoreSheet::ObjectName));
    EXPECT_TRUE(Input::TapButton(world(), "SettingsButton")) << "taps reach the game again";
}

TEST_F(StoreSheetTest, TheSettingsMenuRestoresWhereThePlatformCan) {
    ASSERT_TRUE(Input::TapButton(world(), "SettingsButton"));
    RunFrames(2, 0.2f);
    ASSERT_TRUE(Input::TapButton(world(), "RestorePurchaseButton"));
    // The platform's name is asked of the installed service, so the expected line follows whatever
    // name the sheet reports.
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not supported on this platform. Current = " +
                       Services::Purchasing().PlatformName()));
}

} // namespace
