#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class AnalyticsManager;
class GeneratorsManager;
class PersistencyManager;
class PlayerManager;
struct NewTownData;

// Founding a new town. From the catalogue's player level the player may start the town over
// (the buildings, the gold, the player's level and experience, the global upgrades) for a lasting
// bonus on all gold made, which grows with the level the old town reached and adds up over the
// towns. Everything else the player has (gems, bolts, heroes, quests, stories...) is kept.
class TownsManager : public Component {
public:
    // Keeps the references and hands the bonus to the generators, before they pay the time away.
    void Init(NewTownData& data, PlayerManager& playerManager, GeneratorsManager& generatorsManager,
              PersistencyManager& persistencyManager, AnalyticsManager& analyticsManager);

    // The player level from which a new town may be founded.
    int NewTownLevel() const;
    // The player's level has reached it.
    bool IsNewTownOffered() const;
    // Offered, and founding now would raise the bonus.
    bool CanFoundNewTown() const;
    // Starts the town over, saves at once and raises OnNewTownFounded.
    void FoundNewTown();
    // 0 while in the first town.
    int TownsFounded() const;
    // The lasting bonus on all gold production and building speed now; 0.5 is +50 %.
    double TownBonus() const;
    // TownBonus() after founding at the current level.
    double BonusIfFoundedNow() const;
    // TownBonus() after founding one player level later (at the last level, the same as now).
    double BonusIfFoundedAtNextLevel() const;
    // What leaving a town at that player level adds to the bonus: nothing below the unlock level.
    double BonusForLevel(int level) const;

    // The bonus after founding.
    Event<double> OnNewTownFounded;

private:
    NewTownData* _data = nullptr;
    PlayerManager* _playerManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    PersistencyManager* _persistencyManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
};
