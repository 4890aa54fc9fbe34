#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "generators/UpgradesData.h"

#include <array>
#include <string>
#include <vector>

class EconomyManager;
class PlayerManager;

// Owns the global upgrades: sells their levels and answers what each kind currently adds.
class UpgradesManager : public Component {
public:
    void Init(PlayerManager& playerManager, EconomyManager& economyManager, std::vector<UpgradesData>& data);

    // The sum of the current modifiers of every upgrade of that kind.
    float ModifierForType(UpgradeType type) const;
    bool CanUpgrade(int id) const;
    void Upgrade(int id);
    bool AllUpgradesCompleted() const;
    UpgradesData* GetUpgrade(int id) const;
    int UpgradesAmount() const { return static_cast<int>(_data->size()); }
    const std::vector<double>& UpgradeCost(int id) const { return GetUpgrade(id)->CostPerLevel; }
    bool Completed(int id) const { return GetUpgrade(id)->Completed(); }
    bool CanShow(int id) const;
    const Picture& UpgradeImage(int id) const { return GetUpgrade(id)->UpgradeImage; }
    const std::string& UpgradeTitle(int id) const { return GetUpgrade(id)->UgradeTitle; }
    const std::string& UpgradeDescription(int id) const { return GetUpgrade(id)->UgradeDescription; }
    float CurrentUpgradeModifier(int id) const { return GetUpgrade(id)->CurrentModifier(); }

private:
    PlayerManager* _playerManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    std::vector<UpgradesData>* _data = nullptr;
    // The records of each kind, in catalogue order.
    std::array<std::vector<UpgradesData*>, UpgradeTypeCount> _byType;
};
