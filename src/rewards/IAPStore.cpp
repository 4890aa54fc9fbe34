/*
 * A real-money purchase goes out through BuyProductID and comes back through ProcessPurchase,
 * which adds the resource and confirms the product. Purchases for gems finish within one call,
 * charging EconomyManager and raising the stock in IAPStoreData. Buying with money and restoring
 * give up early until OnInitialized has delivered the controller and extensions. Init has to run
 * before the other methods, because it sets the data and economy pointers they work through.
 */
#include "rewards/IAPStore.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "engine/Services.h"
#include "rewards/DateCalculator.h"

#include <vector>

void IAPStore::Init(IAPStoreData& data, EconomyManager& economyManager) {
    _data = &data;
    _economyManager = &economyManager;
    // Both pointers are cleared before the service is started, because its answer fills them
    // through OnInitialized. IsInitialized therefore stays false until this start has been
    // answered, even if Init ran before.
    _storeController = nullptr;
    _storeExtensionProvider = nullptr;
    InitializePurchasing();
    // A start in the future would hold the next cycle back for as long.
    DateTime cycleStart = _data->LastTimePromoWasProposed;
    // The helper changes a plain DateTime in place, so it gets a local copy, which is written back
    // only when it was moved.
    if (DateCalculator::NotLaterThanNow(cycleStart, "The promotion cycle's start")) {
        _data->LastTimePromoWasProposed = cycleStart;
    }
    // A cycle that ran out while the game was running only restarts here, at the next start.
    if (DateCalculator::DaysFromDate(_data->LastTimePromoWasProposed) >= PromoCycleDays) {
        // The new cycle counts from this moment, not from the end of the old one: after ten days
        // away, the offer comes up 24 hours after this start.
        _data->LastTimePromoWasProposed = Services::Clock().Now();
    }
}

void IAPStore::InitializePurchasing() {
    const std::vector<std::string> products(ProductIds.begin(), ProductIds.end());
    Services::Purchasing().Initialize(*this, products);
}

bool IAPStore::CanShowPromo(bool smallInfo) const {
    // The day must match exactly, so the offer lasts from 24 hours to just under 48 hours after
    // the cycle's start. With smallInfo set, PromoDisplayed is ignored and the offer stays on
    // after PromoClosed.
    return DateCalculator::DaysFromDate(_data->LastTimePromoWasProposed) == PromoDay &&
           (!_data->PromoDisplayed || smallInfo);
}

void IAPStore::BuyProductID(const std::string& productId) {
    Log& log = Services::Logger();
    if (!IsInitialized()) {
        log.Warning("BuyProductID FAIL. Not initialized.");
        return;
    }
    const PurchaseProduct* product = _storeController->FindProduct(productId);
    if (product == nullptr || !product->AvailableToPurchase) {
        log.Warning("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                    "purchase");
        return;
    }
    log.Info("Purchasing product asychronously: '" + product->Id + "'");
    // Nothing is paid out here; the resource is added when the service reports the purchase to
    // ProcessPurchase.
    _storeController->InitiatePurchase(*product);
}

void IAPStore::RestorePurchases() {
    if (!IsInitialized()) {
        return;
    }
    Log& log = Services::Logger();
    const std::string platform = Services::Purchasing().PlatformName();
    if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
        log.Warning("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
        return;
    }
    log.Info("RestorePurchases started ...");
    // Restored products come back as ordinary purchases to process.
    _storeExtensionProvider->RestoreTransactions([](bool result) {
        Services::Logger().Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                                ". If no further messages, no purchases available to restore.");
    });
}

void IAPStore::OnInitialized(IStoreController& controller, IExtensionProvider& extensions) {
    Services::Logger().Info("OnInitialized: PASS");
    _storeController = &controller;
    _storeExtensionProvider = &extensions;
}

void IAPStore::OnInitializeFailed(InitializationFailureReason reason) {
    Services::Logger().Warning(std::string("OnInitializeFailed InitializationFailureReason:") +
                               ToString(reason));
}

void IAPStore::ProcessPurchase(const PurchaseProduct& product) {
    bool recognised = false;
    for (std::size_t i = 0; i < ProductIds.size(); ++i) {
        if (product.Id == ProductIds[i]) {
            Services::Logger().Info("ProcessPurchase: PASS. Product: '" + product.Id + "'");
            // The position in ProductIds also selects the amount, so PremiumAmounts must keep the
            // same order. The bolts pack pays Bolt and the other products pay Gems.
            _economyManager->AddResource(product.Id == BoltsProduct ? Bolt : Gems, _data->PremiumAmounts[i]);
            recognised = true;
            break;
        }
    }
    if (!recognised) {
        Services::Logger().Warning("ProcessPurchase: FAIL. Unrecognized product: '" + product.Id + "'");
    }
    // Completed either way, so the store does not deliver it again.
    if (_storeController != nullptr) {
        // Confirmation follows the payout, so a product is not marked as complete before its
        // resource has been added.
        _storeController->ConfirmPendingPurchase(product);
    }
}

void IAPStore::OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) {
    Services::Logger().Warning("OnPurchaseFailed: FAIL. Product: '" + product.StoreSpecificId +
                               "', PurchaseFailureReason: " + ToString(reason));
}

// The price grows evenly with the count: three chests at 50 gems cost 150. The level is used
// directly as an index and must lie from 0 to ChestLevelCount - 1.
double IAPStore::ChestPrice(int level, int amount) const {
    return _data->ChestsPrices[static_cast<std::size_t>(level)] * static_cast<double>(amount);
}

bool IAPStore::CanBuyChest(int level, int amount) const {
    // A count below one would pay the player for giving chests back.
    return amount >= 1 && _economyManager->CanAfford(Gems, ChestPrice(level, amount));
}

void IAPStore::MakeChestPurchase(int level, int amount) {
    // The check is repeated here, whatever the caller tested before. A refused purchase changes
    // neither the gems nor the stock.
    if (!CanBuyChest(level, amount)) {
        return;
    }
    const double price = ChestPrice(level, amount);
    _economyManager->RemoveResource(Gems, price);
    _data->CardsChests[static_cast<std::size_t>(level)] += amount;
}

bool IAPStore::CanBuyChestsPack() const {
    return _economyManager->CanAfford(Gems, _data->ChestsPackPrice);
}

void IAPStore::MakeChestsPackPurchase() {
    if (!CanBuyChestsPack()) {
        return;
    }
    _economyManager->RemoveResource(Gems, _data->ChestsPackPrice);
    // The pack's chests all go to level index 0, and its price covers the whole pack, not each
    // chest.
    _data->CardsChests[0] += _data->ChestsPackAmount;
}

int IAPStore::UnopenedChests() const {
    int total = 0;
    for (int amount : _data->CardsChests) {
        total += amount;
    }
    return total;
}
