/*
 * Declares the single access point through which panels reach heroes, teams and adventures. The
 * data types are included in full so that callers can read the records they get, while the
 * managers are only forward-declared, which keeps panels from depending on their headers. Commands
 * and queries go down to the managers, and two events come back up.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "heroes/AdventureData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroTeamData.h"

#include <vector>

class AdventuresManager;
class HeroTeamManager;
class HeroesManager;

// The interface's way to the heroes, teams and adventures: forwards to their managers unchanged
// and relays hero unlocks and finished adventures to the panels.
class UIHeroesController : public Component {
public:
    static UIHeroesController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void UnlockHero(int id);
    void AddLevels(int id, int amount);
    // Const protects only the facade's own pointers; the returned record can be modified.
    HeroData* GetHeroData(int id) const;
    std::vector<HeroData>& GetHeroesData() const;
    void UpgradeHero(int id);
    bool CanLevelUpHero(int id) const;
    HeroData* UnlockRandomHero();
    bool CanUnlockHero() const;
    bool AreHeroesForUnlockLeft() const;
    // The vector is the caller's own, but its elements are pointers, so a change made through one
    // reaches the hero record behind it.
    std::vector<HeroData*> GetHeroesForUnlockingData() const;

    HeroTeamData* GetTeamData(int id) const;
    void AssignHeroToPosition(int heroId, int teamId, int positionId);
    bool CanAssignHeroToPosition(int heroId, int teamId, int positionId) const;
    void RemoveHeroFromPosition(int teamId, int positionId);
    int TeamLevel(int teamId) const;

    AdventureData* GetAdventureData(int id) const;
    void StartAdventure(int adventureId, int teamId);
    void StartNextAdventure(int teamId);
    void SkipAdventure();
    void FinishCurrentAdventure();
    int CurrentAdventureID() const;
    AdventureData* CurrentAdventure() const;
    bool AdventureRunning() const;
    bool CanSkipAdventure() const;
    int CostToSkipAdventure() const;
    bool VideoTimeSkipUsed() const;
    bool CurrentAdventureFinished() const;
    int UnclaimedAdventureCards() const;
    int ClaimAdventureReward();

    // Awake's subscription calls this. It is public, so other code can also raise the event, which
    // informs listeners without touching the adventures manager.
    void CallAdventureFinished(bool success) { AdventureFinished.Raise(success); }
    void CallHeroUnlocked() { HeroUnlocked.Raise(); }

    Event<bool> AdventureFinished;
    Event<> HeroUnlocked;

private:
    // Null until Awake fills them in.
    HeroesManager* _heroesManager = nullptr;
    HeroTeamManager* _teamManager = nullptr;
    AdventuresManager* _adventuresManager = nullptr;
    // Kept from Subscribe so that OnDestroy can end the same subscriptions.
    Event<>::Token _unlockedToken = 0;
    Event<bool>::Token _finishedToken = 0;
};
