#pragma once

#include "engine/Component.h"

class EconomyManager;

// The interface's way to the balances: forwards to the economy manager unchanged.
class UIEconomyController : public Component {
public:
    static UIEconomyController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void AddResource(int id, double amount);
    double Resource(int id) const;

private:
    EconomyManager* _manager = nullptr;
};
