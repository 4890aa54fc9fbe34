/*
 * Brings three managers together behind one Instance: heroes, teams and adventures. Awake looks
 * all three up and subscribes to hero unlocks and finished adventures, which the Call methods
 * raise again for the panels. Everything else is a direct call to one of the managers, with no
 * state or rule added here. The pointers are used without a null test, so all three managers must
 * exist in the world when Awake runs.
 */
#include "ui/framework/UIHeroesController.h"

#include "engine/World.h"
#include "heroes/AdventuresManager.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"

UIHeroesController* UIHeroesController::Instance = nullptr;

void UIHeroesController::Awake() {
    _heroesManager = world().FindObjectOfType<HeroesManager>();
    _teamManager = world().FindObjectOfType<HeroTeamManager>();
    _adventuresManager = world().FindObjectOfType<AdventuresManager>();
    _finishedToken = _adventuresManager->OnAdventureFinished.Subscribe(
        [this](bool success) { CallAdventureFinished(success); });
    _unlockedToken = _heroesManager->OnHeroUnlocked.Subscribe([this] { CallHeroUnlocked(); });
    // Published last, so code that sees Instance set also gets the managers and both
    // subscriptions.
    Instance = this;
}

void UIHeroesController::OnDestroy() {
    // Each token goes back to the event that issued it. The team manager needs no such step
    // because nothing was subscribed to it.
    _adventuresManager->OnAdventureFinished.Unsubscribe(_finishedToken);
    _heroesManager->OnHeroUnlocked.Unsubscribe(_unlockedToken);
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIHeroesController::UnlockHero(int id) {
    _heroesManager->UnlockHero(id);
}
void UIHeroesController::AddLevels(int id, int amount) {
    _heroesManager->AddLevels(id, amount);
}
HeroData* UIHeroesController::GetHeroData(int id) const {
    return _heroesManager->GetHeroData(id);
}
// Hands out the manager's list by mutable reference: edits reach the heroes themselves, and a
// change to the list's size can invalidate HeroData pointers into it.
std::vector<HeroData>& UIHeroesController::GetHeroesData() const {
    return _heroesManager->GetHeroesData();
}
void UIHeroesController::UpgradeHero(int id) {
    _heroesManager->UpgradeHero(id);
}
bool UIHeroesController::CanLevelUpHero(int id) const {
    return _heroesManager->CanLevelUpHero(id);
}
// Which hero it will be is left to the manager. CanUnlockHero and AreHeroesForUnlockLeft are
// separate questions, and neither is asked here first.
HeroData* UIHeroesController::UnlockRandomHero() {
    return _heroesManager->UnlockRandomHero();
}
bool UIHeroesController::CanUnlockHero() const {
    return _heroesManager->CanUnlockHero();
}
bool UIHeroesController::AreHeroesForUnlockLeft() const {
    return _heroesManager->AreHeroesToUnlockLeft();
}
std::vector<HeroData*> UIHeroesController::GetHeroesForUnlockingData() const {
    return _heroesManager->HeroesForUnlockingData();
}
HeroTeamData* UIHeroesController::GetTeamData(int id) const {
    return _teamManager->GetTeamData(id);
}
// All three arguments are plain ints, so a swapped order compiles: hero first, then team, then
// position. CanAssignHeroToPosition is not consulted here.
void UIHeroesController::AssignHeroToPosition(int heroId, int teamId, int positionId) {
    _teamManager->AssignHeroToPosition(heroId, teamId, positionId);
}
bool UIHeroesController::CanAssignHeroToPosition(int heroId, int teamId, int positionId) const {
    return _teamManager->CanAssignHeroToPosition(heroId, teamId, positionId);
}
void UIHeroesController::RemoveHeroFromPosition(int teamId, int positionId) {
    _teamManager->RemoveHeroFromPosition(teamId, positionId);
}
int UIHeroesController::TeamLevel(int teamId) const {
    return _teamManager->TeamLevel(teamId);
}
AdventureData* UIHeroesController::GetAdventureData(int id) const {
    return _adventuresManager->GetAdventure(id);
}
void UIHeroesController::StartAdventure(int adventureId, int teamId) {
    _adventuresManager->StartAdventure(adventureId, teamId);
}
// Takes only the team, as the manager decides which adventure comes next.
void UIHeroesController::StartNextAdventure(int teamId) {
    _adventuresManager->StartNextAdventure(teamId);
}
// Neither CanSkipAdventure nor the cost is checked here; the request goes through as it is.
void UIHeroesController::SkipAdventure() {
    _adventuresManager->SkipAdventure();
}
void UIHeroesController::FinishCurrentAdventure() {
    _adventuresManager->FinishCurrentAdventure();
}
int UIHeroesController::CurrentAdventureID() const {
    return _adventuresManager->CurrentAdventureID();
}
AdventureData* UIHeroesController::CurrentAdventure() const {
    return _adventuresManager->CurrentAdventure();
}
bool UIHeroesController::AdventureRunning() const {
    return _adventuresManager->AdventureRunning();
}
bool UIHeroesController::CanSkipAdventure() const {
    return _adventuresManager->CanSkipAdventure();
}
int UIHeroesController::CostToSkipAdventure() const {
    return _adventuresManager->CostToSkipAdventure();
}
bool UIHeroesController::VideoTimeSkipUsed() const {
    return _adventuresManager->VideoTimeSkipUsed();
}
bool UIHeroesController::CurrentAdventureFinished() const {
    return _adventuresManager->CurrentAdventureFinished();
}
// UIManager reads this in its Awake to learn of a claim left over from the save, so this component
// must have woken before then.
int UIHeroesController::UnclaimedAdventureCards() const {
    return _adventuresManager->UnclaimedAdventureCards();
}
// Not const, unlike the queries above, because it acts on the manager rather than just asking it.
int UIHeroesController::ClaimAdventureReward() {
    return _adventuresManager->ClaimAdventureReward();
}
