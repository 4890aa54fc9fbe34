#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class TownsManager;

// The interface's way to founding a new town: forwards to the towns manager unchanged and passes
// its event on under the same name.
class UITownsController : public Component {
public:
    static UITownsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    int NewTownLevel() const;
    bool IsNewTownOffered() const;
    bool CanFoundNewTown() const;
    void FoundNewTown();
    int TownsFounded() const;
    double TownBonus() const;
    double BonusIfFoundedNow() const;
    double BonusIfFoundedAtNextLevel() const;

    // The bonus after founding.
    Event<double> OnNewTownFounded;

private:
    TownsManager* _manager = nullptr;
    Event<double>::Token _foundedToken = 0;
};
