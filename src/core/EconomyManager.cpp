/*
 * Changes the balances in the EconomyData that Init points to, so Init must run before any other
 * call. Adding raises an event and spending does not; resource ids index the balances directly,
 * without a bounds check.
 */
#include "core/EconomyManager.h"

#include "core/Resources.h"
#include "engine/Services.h"

void EconomyManager::AddResource(int resourceId, double amount) {
    _data->Resources[resourceId] += amount;
    if (OnResourceAdded.HasSubscribers()) {
        OnResourceAdded.Raise(*this, AddResourceEvent{resourceId, amount});
    }
}

bool EconomyManager::SpendResourceIfPossible(int resourceId, double price) {
    if (!CanAfford(resourceId, price)) {
        return false;
    }
    RemoveResource(resourceId, price);
    return true;
}

bool EconomyManager::CanSpendResources(const std::vector<double>& amounts) const {
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (!CanAfford(static_cast<int>(i), amounts[i])) {
            return false;
        }
    }
    return true;
}

// Subtracts without asking: a cost of 10 against a balance of 4 leaves -6.
void EconomyManager::SpendResources(const std::vector<double>& amounts) {
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        RemoveResource(static_cast<int>(i), amounts[i]);
    }
}

int EconomyManager::RandomResourceId() const {
    return Services::Random().Range(0, static_cast<int>(_data->Resources.size()));
}

int EconomyManager::RandomResourceIdForReward() const {
    // The upper bound is exclusive, so this yields 0 to 2 and relies on Ticket keeping the highest
    // index.
    return Services::Random().Range(0, Resources::Ticket);
}
