/*
 * Runs one adventure at a time, from start to resolved outcome. Starting ties a team to the
 * current rung and zeroes its time; ticks, time away, the video and the gem skip only add time.
 * Nothing resolves by itself when the time is complete: FinishCurrentAdventure has to be called,
 * which rolls the outcome, stores the cards for ClaimAdventureReward and moves the ladder on a
 * win. The running flag in MainHeroData guards both starting and finishing.
 */
#include "heroes/AdventuresManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "heroes/HeroTeamData.h"
#include "heroes/HeroTeamManager.h"

#include <limits>

void AdventuresManager::Init(std::vector<AdventureData>& data, MainHeroData& mainData,
                             TickManager& tickManager, HeroTeamManager& teamManager,
                             EconomyManager& economyManager, int ticksAway) {
    _data = &data;
    _mainData = &mainData;
    _teamManager = &teamManager;
    _economyManager = &economyManager;
    // The flag is not saved, so a restart cannot know whether this run's video was watched; it
    // is offered again rather than withheld from a player who never used it.
    _mainData->VideoTimeSkipUsed = false;
    // Looked up outright, not through the cached accessor, so that a pointer into an earlier
    // catalogue is not kept after a second Init.
    _currentAdventure = GetAdventure(_mainData->CurrentAdventure);
    tickManager.OnTick.Subscribe([this] { AddTick(); });
    // Comes last because it needs the team manager and the current rung set above.
    LoadAdventure(ticksAway);
}

// Saves a search of the catalogue on each tick. The cached pointer is renewed only in Init and
// after a win, so code that changes the rung number anywhere else must renew it too. Past the last
// rung it stays null and the search is repeated on each call.
AdventureData* AdventuresManager::currentAdventure() const {
    if (_currentAdventure == nullptr) {
        _currentAdventure = GetAdventure(_mainData->CurrentAdventure);
    }
    return _currentAdventure;
}

AdventureData* AdventuresManager::GetAdventure(int id) const {
    for (AdventureData& adventure : *_data) {
        if (adventure.ID == id) {
            return &adventure;
        }
    }
    return nullptr;
}

void AdventuresManager::LoadAdventure(int ticksAway) {
    if (!_mainData->AdventureRunning) {
        return;
    }
    AdventureData* adventure = currentAdventure();
    if (adventure == nullptr) {
        return;
    }
    // Only the team's id can be relied on after a load, so the links in both directions, team to
    // adventure and back, are rebuilt here.
    if (HeroTeamData* team = _teamManager->GetTeamData(adventure->TeamOnAdventureID)) {
        adventure->TeamOnAdventure = team;
        team->CurrentAdventure = adventure;
    } else {
        Services::Logger().Warning("adventures: the running adventure " + std::to_string(adventure->ID) +
                                   " names no team (" + std::to_string(adventure->TeamOnAdventureID) +
                                   "); it runs on without one");
    }
    AddTicks(*adventure, ticksAway);
}

void AdventuresManager::StartNextAdventure(int teamId) {
    StartAdventure(_mainData->CurrentAdventure, teamId);
}

void AdventuresManager::StartAdventure(int adventureId, int teamId) {
    StartAdventure(GetAdventure(adventureId), _teamManager->GetTeamData(teamId));
}

void AdventuresManager::StartAdventure(AdventureData* adventure, HeroTeamData* team) {
    // Past the last rung (or for a team that does not exist) there is nothing to send.
    if (_mainData->AdventureRunning || adventure == nullptr || team == nullptr) {
        return;
    }
    adventure->TeamOnAdventure = team;
    team->CurrentAdventure = adventure;
    // A lost rung keeps its completed time, and ticks can be added while nothing runs. Without
    // this reset a retry could be finished at once.
    adventure->CurrentAdventureTime = 0;
    _mainData->AdventureRunning = true;
    _mainData->VideoTimeSkipUsed = false;
}

void AdventuresManager::AddTicksToCurrentAdventure(int amount) {
    if (AdventureData* adventure = currentAdventure()) {
        AddTicks(*adventure, amount);
    }
}

void AdventuresManager::AddTicks(AdventureData& adventure, int amount) {
    // A finished adventure nobody looks at keeps counting; stop at the top rather than wrap.
    const int room = std::numeric_limits<int>::max() - adventure.CurrentAdventureTime;
    adventure.CurrentAdventureTime =
        amount > room ? std::numeric_limits<int>::max() : adventure.CurrentAdventureTime + amount;
}

void AdventuresManager::AddTick() {
    if (_mainData->AdventureRunning) {
        AddTicksToCurrentAdventure(1);
    }
}

void AdventuresManager::AddTimeToCurrentAdventure(int /*time*/, bool fromVideo) {
    AdventureData* adventure = currentAdventure();
    if (adventure == nullptr) {
        return;
    }
    // Integer division rounds down: a duration of 25 adds 12.
    AddTicks(*adventure, adventure->AdventureCompletionTime / 2);
    if (fromVideo) {
        _mainData->VideoTimeSkipUsed = true;
    }
}

bool AdventuresManager::CanSkipAdventure() const {
    // With nothing running there is nothing to skip: the gems would buy time for an adventure
    // that the next start resets to zero.
    return _mainData->AdventureRunning && currentAdventure() != nullptr &&
           _economyManager->CanAfford(Gems, static_cast<double>(_mainData->CostToSkipAdventure));
}

void AdventuresManager::SkipAdventure() {
    // The payment comes before the time is touched, so a refused payment leaves the adventure as
    // it was.
    if (!CanSkipAdventure() || !_economyManager->SpendResourceIfPossible(
                                   Gems, static_cast<double>(_mainData->CostToSkipAdventure))) {
        return;
    }
    // Not null here: CanSkipAdventure has already checked that there is a current adventure.
    AdventureData& adventure = *currentAdventure();
    adventure.CurrentAdventureTime = adventure.AdventureCompletionTime;
}

void AdventuresManager::FinishCurrentAdventure() {
    if (AdventureData* adventure = currentAdventure()) {
        CheckIfAdventureFinished(*adventure);
    }
}

bool AdventuresManager::CurrentAdventureFinished() const {
    const AdventureData* adventure = currentAdventure();
    return adventure != nullptr && adventure->CurrentAdventureTime >= adventure->AdventureCompletionTime;
}

// The running flag keeps an outcome from being rolled twice. After a loss the rung's time is still
// complete, but the flag is cleared, so a second call does nothing.
void AdventuresManager::CheckIfAdventureFinished(AdventureData& adventure) {
    if (_mainData->AdventureRunning && adventure.CurrentAdventureTime >= adventure.AdventureCompletionTime) {
        FinishAdventure(adventure);
    }
}

void AdventuresManager::FinishAdventure(AdventureData& adventure) {
    // Rolled once and kept, because the cards, the event and the climb must all agree on the same
    // result.
    const bool success = ResolveAdventure(adventure);
    _mainData->UnclaimedAdventureCards =
        success ? MainHeroData::AdventureCardsForWin : MainHeroData::AdventureCardsForLoss;
    // Subscribers still see the rung just played and the adventure as running.
    OnAdventureFinished.Raise(success);
    if (success) {
        // Must come before the increment, because it tests the number of the rung just won:
        // winning rung 5 earns the ticket, while testing after the climb would give it for rung 4.
        CheckIfUnlockedNewHero();
        _mainData->CurrentAdventure += 1;
        _currentAdventure = GetAdventure(_mainData->CurrentAdventure);
    }
    // The parameter still refers to the rung just played, even though a win has moved the cached
    // pointer on. The team is released on a win and on a loss alike, and may be absent if loading
    // found none.
    if (adventure.TeamOnAdventure != nullptr) {
        adventure.TeamOnAdventure->CurrentAdventure = nullptr;
    }
    adventure.TeamOnAdventure = nullptr;
    _mainData->AdventureRunning = false;
}

int AdventuresManager::ClaimAdventureReward() {
    const int cards = _mainData->UnclaimedAdventureCards;
    _mainData->UnclaimedAdventureCards = 0;
    return cards;
}

bool AdventuresManager::ResolveAdventure(const AdventureData& adventure) const {
    // Team 0 is the one the interface sends on every adventure.
    const int level = _teamManager->TeamLevel(0);
    const int roll = Services::Random().Range(RollLow, RollHighExclusive);
    return RollWins(level, roll, adventure.AdventureDifficulty);
}

// Counts the winning rolls with the same rule that ResolveAdventure uses, so the two cannot drift
// apart. At team level 12 against difficulty 15 the rolls 3 to 9 win, 7 of 20, which gives 0.35.
double AdventuresManager::WinChance() const {
    const AdventureData* adventure = currentAdventure();
    if (adventure == nullptr) {
        return 0.0;
    }
    const int level = _teamManager->TeamLevel(0);
    int wins = 0;
    for (int roll = RollLow; roll < RollHighExclusive; ++roll) {
        wins += RollWins(level, roll, adventure->AdventureDifficulty) ? 1 : 0;
    }
    return static_cast<double>(wins) / (RollHighExclusive - RollLow);
}

void AdventuresManager::CheckIfUnlockedNewHero() {
    if (_mainData->CurrentAdventure % RungsPerTicket == 0) {
        _economyManager->AddResource(Ticket, 1.0);
    }
}
