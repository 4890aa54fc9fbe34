/*
 * Takes the panels' store requests to the IAPStore found in Awake: gem purchases, the promotional
 * offer and chests. Prices, stock and permission to buy are all asked from the store at the moment
 * of the call, so nothing here can go stale. A purchase method returns nothing, so a panel learns
 * the outcome by querying again.
 */
#include "ui/framework/UIIAPStoreController.h"

#include "engine/World.h"
#include "rewards/IAPStore.h"

UIIAPStoreController* UIIAPStoreController::Instance = nullptr;

void UIIAPStoreController::Awake() {
    _manager = world().FindObjectOfType<IAPStore>();
    Instance = this;
}

void UIIAPStoreController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Gems in the interface are what the store calls premium; the id is passed on unchanged.
double UIIAPStoreController::GemsAmount(int id) const {
    return _manager->PremiumAmount(id);
}
float UIIAPStoreController::GemsPrice(int id) const {
    return _manager->PremiumPrice(id);
}
void UIIAPStoreController::MakeGemsPurchase(int id) {
    _manager->MakePremiumPurchase(id);
}
void UIIAPStoreController::RestorePurchase() {
    _manager->RestorePurchases();
}
bool UIIAPStoreController::CanShowPromo(bool smallInfo) const {
    return _manager->CanShowPromo(smallInfo);
}
void UIIAPStoreController::PromoClosed() {
    _manager->PromoClosed();
}

int UIIAPStoreController::ChestsAmount(int id) const {
    return _manager->ChestsAmount(id);
}
int UIIAPStoreController::UnopenedChests() const {
    return _manager->UnopenedChests();
}
bool UIIAPStoreController::CanBuyChest(int index, int amount) const {
    return _manager->CanBuyChest(index, amount);
}
// CanBuyChest is a separate query that this does not make, so a panel wanting to disable its
// button has to ask it beforehand.
void UIIAPStoreController::MakeChestPurchase(int index, int amount) {
    _manager->MakeChestPurchase(index, amount);
}
bool UIIAPStoreController::CanBuyChestsPack() const {
    return _manager->CanBuyChestsPack();
}
// The pack has its own check, size and price, and takes no index or amount.
void UIIAPStoreController::BuyChestsPack() {
    _manager->MakeChestsPackPurchase();
}
double UIIAPStoreController::ChestPrice(int index, int amount) const {
    return _manager->ChestPrice(index, amount);
}
int UIIAPStoreController::ChestsPackAmount() const {
    return _manager->ChestsPackAmount();
}
double UIIAPStoreController::ChestsPackPrice() const {
    return _manager->ChestsPackPrice();
}
