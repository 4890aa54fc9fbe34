/*
 * Lets panels ask about upgrades and buy them through one shared component, without including the
 * manager's own header.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

#include <string>
#include <vector>

class UpgradesManager;
struct UpgradesData;

// The interface's way to the global upgrades: forwards to the upgrades manager unchanged.
class UIUpgradesController : public Component {
public:
    // Null until an instance has woken, and again once the instance it names is destroyed.
    static UIUpgradesController* Instance;

    void Awake() override;
    void OnDestroy() override;

    int UpgradesAmount() const;
    UpgradesData* UpgradeData(int id) const;
    const std::vector<double>& UpgradeCost(int id) const;
    bool Completed(int id) const;
    bool CanShow(int id) const;
    bool CanUpgrade(int id) const;
    void Upgrade(int id);
    bool AllUpgradesCompleted() const;
    float CurrentUpgradeModifier(int id) const;
    const Picture& UpgradeImage(int id) const;
    const std::string& UpgradeTitle(int id) const;
    const std::string& UpgradeDescription(int id) const;

private:
    // Looked up in the world by Awake and not owned, so it is never deleted here.
    UpgradesManager* _manager = nullptr;
};
