#include "ui/framework/UIHeroesController.h"

#include "engine/World.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"

UIHeroesController* UIHeroesController::Instance = nullptr;

void UIHeroesController::Awake() {
    _heroesManager = world().FindObjectOfType<HeroesManager>();
    _teamManager = world().FindObjectOfType<HeroTeamManager>();
    _unlockedToken = _heroesManager->OnHeroUnlocked.Subscribe([this] { CallHeroUnlocked(); });
    Instance = this;
}

void UIHeroesController::OnDestroy() {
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
std::vector<HeroData>& UIHeroesController::GetHeroesData() const {
    return _heroesManager->GetHeroesData();
}
void UIHeroesController::UpgradeHero(int id) {
    _heroesManager->UpgradeHero(id);
}
bool UIHeroesController::CanLevelUpHero(int id) const {
    return _heroesManager->CanLevelUpHero(id);
}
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
