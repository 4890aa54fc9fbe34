#pragma once

#include "engine/Component.h"
#include "rewards/IAPStoreData.h"

class EconomyManager;

// The store component. For now it keeps the stock of owned, unopened chests by chest level and
// sells chests and the chest pack for gems; the real-money products and the promotional offer
// join it later on the same record.
class IAPStore : public Component {
public:
    void Init(IAPStoreData& data, EconomyManager& economyManager);

    int ChestsAmount(int level) const { return _data->CardsChests[static_cast<std::size_t>(level)]; }
    // One more chest of that level, whoever gives it.
    void AddChests(int level) { _data->CardsChests[static_cast<std::size_t>(level)] += 1; }
    // One chest fewer; the chest manager opens only what the stock holds.
    void ConsumeChest(int level) { _data->CardsChests[static_cast<std::size_t>(level)] -= 1; }

    double ChestPrice(int level, int amount) const;
    bool CanBuyChest(int level, int amount) const;
    void MakeChestPurchase(int level, int amount);
    bool CanBuyChestsPack() const;
    void MakeChestsPackPurchase();

private:
    IAPStoreData* _data = nullptr;
    EconomyManager* _economyManager = nullptr;
};
