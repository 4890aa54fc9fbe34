#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "heroes/AdventureData.h"
#include "heroes/MainHeroData.h"

#include <vector>

class EconomyManager;
class HeroTeamManager;
class TickManager;
struct HeroTeamData;

// The adventure ladder: one adventure runs at a time, the current rung, sent with a team. It
// gathers ticks during play and time away, can be skipped for gems or cut by half once a run for
// a video, and when complete is resolved by team 0's level plus a roll against its difficulty. A
// win climbs one rung (a ticket on every fifth), a loss keeps the rung. Once the last authored
// rung is won there is no current adventure: nothing starts and the operations on it do nothing.
// The records are the heroes catalogue's; their live fields change in place.
class AdventuresManager : public Component {
public:
    // A roll from -10 up to and including 9 is added to the team level.
    static constexpr int RollLow = -10;
    static constexpr int RollHighExclusive = 10;
    static constexpr int RungsPerTicket = 5;

    void Init(std::vector<AdventureData>& data, MainHeroData& mainData, TickManager& tickManager,
              HeroTeamManager& teamManager, EconomyManager& economyManager, int ticksAway);

    // Starts the current adventure with the team at that place; ignored while one runs.
    void StartNextAdventure(int teamId);
    // Callers pass the current adventure's id: ticking and finishing act on the current one.
    void StartAdventure(int adventureId, int teamId);
    // Adds to the current adventure's time whether or not it runs (the next start resets it).
    void AddTicksToCurrentAdventure(int amount);
    void AddTicks(AdventureData& adventure, int amount);
    // Adds half the current adventure's duration, whatever `time` says; from a video it also
    // marks the run's video skip as used.
    void AddTimeToCurrentAdventure(int time, bool fromVideo);
    // An adventure runs and the gems are there.
    bool CanSkipAdventure() const;
    // Pays the skip price in gems and completes the current adventure's time.
    void SkipAdventure();
    // Resolves the current adventure when it runs and its time is complete.
    void FinishCurrentAdventure();
    bool CurrentAdventureFinished() const;
    // The cards the last resolved adventure still owes: 4, 2, or 0 once claimed.
    int UnclaimedAdventureCards() const { return _mainData->UnclaimedAdventureCards; }
    // Takes the claim of the last resolved adventure: its number of cards, 0 when there is none,
    // so that each outcome is paid once.
    int ClaimAdventureReward();

    // The chance that the current adventure is won by team 0 as it stands: the share of the
    // rolls that win (0 past the end of the ladder).
    double WinChance() const;

    // nullptr past the end of the ladder.
    AdventureData* CurrentAdventure() const { return currentAdventure(); }
    int CurrentAdventureID() const { return _mainData->CurrentAdventure; }
    bool AdventureRunning() const { return _mainData->AdventureRunning; }
    int CostToSkipAdventure() const { return _mainData->CostToSkipAdventure; }
    bool VideoTimeSkipUsed() const { return _mainData->VideoTimeSkipUsed; }
    // The first adventure with that id, or nullptr.
    AdventureData* GetAdventure(int id) const;

    // Raised once per resolved adventure with its success, before the ladder moves and while
    // the adventure still counts as running; its cards are waiting to be claimed by then.
    Event<bool> OnAdventureFinished;

private:
    AdventureData* currentAdventure() const;
    void LoadAdventure(int ticksAway);
    void StartAdventure(AdventureData* adventure, HeroTeamData* team);
    void AddTick();
    void CheckIfAdventureFinished(AdventureData& adventure);
    void FinishAdventure(AdventureData& adventure);
    bool ResolveAdventure(const AdventureData& adventure) const;
    // The one rule of resolution: team level plus roll reaches the difficulty.
    static bool RollWins(int teamLevel, int roll, int difficulty) { return teamLevel + roll >= difficulty; }
    void CheckIfUnlockedNewHero();

    std::vector<AdventureData>* _data = nullptr;
    MainHeroData* _mainData = nullptr;
    HeroTeamManager* _teamManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    mutable AdventureData* _currentAdventure = nullptr;
};
