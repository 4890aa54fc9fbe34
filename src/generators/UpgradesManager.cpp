/*
 * Sells levels of the global upgrades and sums what they add. Init groups pointers to the records
 * by type, so ModifierForType walks one group while the id-based methods search the whole list.
 * Both reach the same records, so a level bought through Upgrade counts in the next total without
 * any recalculation.
 */
#include "generators/UpgradesManager.h"

#include "core/EconomyManager.h"
#include "generators/PlayerManager.h"

void UpgradesManager::Init(PlayerManager& playerManager, EconomyManager& economyManager,
                           std::vector<UpgradesData>& data) {
    _playerManager = &playerManager;
    _economyManager = &economyManager;
    _data = &data;
    // Emptied first so that a repeated Init does not count an upgrade twice.
    for (auto& list : _byType) {
        list.clear();
    }
    // The lists keep addresses of elements in data, so that vector must not be resized after Init.
    for (auto& upgrade : data) {
        _byType[static_cast<int>(upgrade.UpgradeType)].push_back(&upgrade);
    }
}

float UpgradesManager::ModifierForType(UpgradeType type) const {
    float total = 0.0f;
    for (const UpgradesData* upgrade : _byType[static_cast<int>(type)]) {
        total += upgrade->CurrentModifier();
    }
    return total;
}

bool UpgradesManager::CanUpgrade(int id) const {
    const UpgradesData* upgrade = GetUpgrade(id);
    if (upgrade->Level >= upgrade->MaxLevel) {
        return false;
    }
    return _economyManager->CanSpendResources(upgrade->CostPerLevel);
}

void UpgradesManager::Upgrade(int id) {
    if (!CanUpgrade(id)) {
        return;
    }
    UpgradesData* upgrade = GetUpgrade(id);
    _economyManager->SpendResources(upgrade->CostPerLevel);
    upgrade->Level += 1;
}

bool UpgradesManager::AllUpgradesCompleted() const {
    for (const auto& upgrade : *_data) {
        if (upgrade.Level < upgrade.MaxLevel) {
            return false;
        }
    }
    return true;
}

UpgradesData* UpgradesManager::GetUpgrade(int id) const {
    for (auto& upgrade : *_data) {
        if (upgrade.ID == id) {
            return &upgrade;
        }
    }
    return nullptr;
}

bool UpgradesManager::CanShow(int id) const {
    return _playerManager->GetLevel() >= GetUpgrade(id)->UnlockedOnLevel;
}
