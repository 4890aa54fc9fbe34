#pragma once

#include "engine/Component.h"
#include "engine/platform/IPurchasing.h"
#include "rewards/IAPStoreData.h"

#include <array>
#include <string>

class EconomyManager;

// The store component: the real-money products (gem packs, the promotional pack and a bolts
// pack, all consumable) sold through the platform's purchase service, the promotion cycle, and
// the stock of owned, unopened chests by chest level with the chests sold for gems.
class IAPStore : public Component, public IPurchaseListener {
public:
    static constexpr int ProductCount = 6;
    // The products by product id, as registered with the stores.
    static constexpr std::array<const char*, ProductCount> ProductIds = {
        "quillbrookgems",  "quillbrookgems2",     "quillbrookgems3",
        "quillbrookgems4", "quillbrookgemspromo", "quillbrookbolts"};
    static constexpr const char* BoltsProduct = "quillbrookbolts";
    // The promotional pack is offered on the second day of a cycle; from the fourth day of a
    // cycle on, the next start of the game begins a new one.
    static constexpr int PromoDay = 1;
    static constexpr int PromoCycleDays = 3;

    // Keeps the references, starts the purchase service and begins a new promotion cycle when
    // the last one is over.
    void Init(IAPStoreData& data, EconomyManager& economyManager);

    double PremiumAmount(int id) const { return _data->PremiumAmounts[static_cast<std::size_t>(id)]; }
    float PremiumPrice(int id) const { return _data->PremiumPrices[static_cast<std::size_t>(id)]; }
    void MakePremiumPurchase(int id) { BuyProductID(ProductIds[static_cast<std::size_t>(id)]); }
    void BuyConsumable(const std::string& identifier) { BuyProductID(identifier); }
    // Only Apple's stores restore; elsewhere the attempt is logged and dropped.
    void RestorePurchases();
    // The promotional offer is on: its day of the cycle, and (for the pop-up rather than the
    // top bar's button) not yet closed since the game started.
    bool CanShowPromo(bool smallInfo) const;
    void PromoClosed() { _data->PromoDisplayed = true; }
    // The purchase service answered with its controller and extensions.
    bool IsInitialized() const { return _storeController != nullptr && _storeExtensionProvider != nullptr; }

    int ChestsAmount(int level) const { return _data->CardsChests[static_cast<std::size_t>(level)]; }
    // Chests of every level waiting to be opened.
    int UnopenedChests() const;
    // One more chest of that level, whoever gives it.
    void AddChests(int level) { _data->CardsChests[static_cast<std::size_t>(level)] += 1; }
    // One chest fewer; the chest manager opens only what the stock holds.
    void ConsumeChest(int level) { _data->CardsChests[static_cast<std::size_t>(level)] -= 1; }

    double ChestPrice(int level, int amount) const;
    bool CanBuyChest(int level, int amount) const;
    void MakeChestPurchase(int level, int amount);
    bool CanBuyChestsPack() const;
    int ChestsPackAmount() const { return _data->ChestsPackAmount; }
    double ChestsPackPrice() const { return _data->ChestsPackPrice; }
    void MakeChestsPackPurchase();

    // Reports of the purchase service, between frames.
    void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const PurchaseProduct& product) override;
    void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override;

private:
    void InitializePurchasing();
    void BuyProductID(const std::string& productId);

    IAPStoreData* _data = nullptr;
    EconomyManager* _economyManager = nullptr;
    // Held per store rather than process-wide: a process-wide pointer would outlive the
    // service it points into when a game is started again in the same process.
    IStoreController* _storeController = nullptr;
    IExtensionProvider* _storeExtensionProvider = nullptr;
};
