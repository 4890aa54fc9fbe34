#pragma once

#include "engine/Component.h"

#include <string>

class PersistencyManager;

// The interface's way to the save file's state: whether the latest save reached the disk, and
// if not, where and why.
class UIPersistencyController : public Component {
public:
    static UIPersistencyController* Instance;

    void Awake() override;
    void OnDestroy() override;

    // The latest save that finished could not be written.
    bool SavingFailed() const;
    // Why it could not (empty unless SavingFailed).
    std::string SaveProblem() const;
    // The folder the game saves in.
    std::string SaveFolder() const;

private:
    PersistencyManager* _manager = nullptr;
};
