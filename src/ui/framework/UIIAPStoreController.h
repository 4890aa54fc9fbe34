#pragma once

#include "engine/Component.h"

class IAPStore;

// The interface's way to the store: forwards to the store unchanged. For now the chest stock;
// the real-money products and the promotional offer join it with the purchases.
class UIIAPStoreController : public Component {
public:
    static UIIAPStoreController* Instance;

    void Awake() override;
    void OnDestroy() override;

    int ChestsAmount(int id) const;
    bool CanBuyChest(int index, int amount) const;
    void MakeChestPurchase(int index, int amount);
    bool CanBuyChestsPack() const;
    void BuyChestsPack();

private:
    IAPStore* _manager = nullptr;
};
