#include "rewards/IAPStore.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"

void IAPStore::Init(IAPStoreData& data, EconomyManager& economyManager) {
    _data = &data;
    _economyManager = &economyManager;
}

double IAPStore::ChestPrice(int level, int amount) const {
    return _data->ChestsPrices[static_cast<std::size_t>(level)] * static_cast<double>(amount);
}

bool IAPStore::CanBuyChest(int level, int amount) const {
    // A count below one would pay the player for giving chests back.
    return amount >= 1 && _economyManager->CanAfford(Gems, ChestPrice(level, amount));
}

void IAPStore::MakeChestPurchase(int level, int amount) {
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
    _data->CardsChests[0] += _data->ChestsPackAmount;
}
