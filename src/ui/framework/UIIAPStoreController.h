#pragma once

#include "engine/Component.h"

class IAPStore;

// The interface's way to the store: forwards to the store unchanged (the real-money products,
// the promotional offer and the chest stock).
class UIIAPStoreController : public Component {
public:
    static UIIAPStoreController* Instance;

    void Awake() override;
    void OnDestroy() override;

    double GemsAmount(int id) const;
    float GemsPrice(int id) const;
    void MakeGemsPurchase(int id);
    void RestorePurchase();
    bool CanShowPromo(bool smallInfo) const;
    void PromoClosed();

    int ChestsAmount(int id) const;
    int UnopenedChests() const;
    bool CanBuyChest(int index, int amount) const;
    void MakeChestPurchase(int index, int amount);
    bool CanBuyChestsPack() const;
    void BuyChestsPack();
    // The gem prices the chest panel shows on its buttons.
    double ChestPrice(int index, int amount) const;
    int ChestsPackAmount() const;
    double ChestsPackPrice() const;

private:
    IAPStore* _manager = nullptr;
};
