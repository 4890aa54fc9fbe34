#pragma once

#include "core/AddResourceEvent.h"
#include "core/EconomyData.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <vector>

// Keeps the balances of the four resource kinds and is the only way the game changes them.
// Balances are never clamped; spenders ask CanAfford or CanSpendResources first.
class EconomyManager : public Component {
public:
    void Init(EconomyData& data) { _data = &data; }

    double Resource(int resourceId) const { return _data->Resources[resourceId]; }
    bool CanAfford(int resourceId, double price) const { return price <= _data->Resources[resourceId]; }
    // Adds to the balance, then tells the subscribers (for any amount, 0 and negative included).
    void AddResource(int resourceId, double amount);
    // Lowers the balance with no check and no event.
    void RemoveResource(int resourceId, double amount) { _data->Resources[resourceId] -= amount; }
    bool SpendResourceIfPossible(int resourceId, double price);
    // Cost vectors are indexed by resource and may be shorter than the balances.
    bool CanSpendResources(const std::vector<double>& amounts) const;
    void SpendResources(const std::vector<double>& amounts);
    int RandomResourceId() const;
    // Gold, gems or bolts; never tickets.
    int RandomResourceIdForReward() const;

    Event<EconomyManager&, const AddResourceEvent&> OnResourceAdded;

private:
    EconomyData* _data = nullptr;
};
