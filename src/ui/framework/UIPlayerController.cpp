/*
 * Gives panels one static access point to the player's level. Awake looks up the managers,
 * subscribes to the level-up event and only then publishes Instance; the getters read the manager
 * on each call and store nothing. Level-ups travel the other way, from the manager's event through
 * CallLeveledUp to the subscribers of LeveledUp.
 */
#include "ui/framework/UIPlayerController.h"

#include "engine/World.h"
#include "generators/PlayerManager.h"
#include "heroes/CharactersManager.h"

UIPlayerController* UIPlayerController::Instance = nullptr;

void UIPlayerController::Awake() {
    _manager = world().FindObjectOfType<PlayerManager>();
    _characters = world().FindObjectOfType<CharactersManager>();
    // The handler captures this, so OnDestroy has to take it back with the token.
    _leveledUpToken = _manager->OnLeveledUp.Subscribe([this](int level) { CallLeveledUp(level); });
    Instance = this;
}

void UIPlayerController::OnDestroy() {
    _manager->OnLeveledUp.Unsubscribe(_leveledUpToken);
    // Clears Instance only while it still names this object, so a newer controller stays
    // registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

double UIPlayerController::GetExp() const {
    return _manager->GetExperience();
}
int UIPlayerController::GetLevel() const {
    return _manager->GetLevel();
}
int UIPlayerController::GetMaxLevel() const {
    return _manager->MaxLevel();
}
double UIPlayerController::GetExperienceForLevelUp() const {
    return _manager->GetExperienceForLevelUp();
}
float UIPlayerController::GetLevelProgress() const {
    return _manager->GetLevelProgress();
}
bool UIPlayerController::CanLevelUp() const {
    return _manager->CanLevelUp();
}
const std::string& UIPlayerController::GetLevelUpText() const {
    return _manager->GetLevelUpText();
}
const Picture& UIPlayerController::GetLevelUpSprite() const {
    return _manager->GetLevelUpSprite();
}
const std::string& UIPlayerController::GetNextGoalText() const {
    // With no characters manager the flag is false, the same as while some character is still to
    // be won.
    const bool everyCharacterWon = _characters != nullptr && _characters->EveryCharacterWon();
    return _manager->Data().GoalToShow(everyCharacterWon);
}
double UIPlayerController::GetLevelReward() const {
    return _manager->GetLevelUpReward();
}
void UIPlayerController::LevelUp() {
    _manager->TryLevelUp();
}
void UIPlayerController::GiveLevelUpReward(int rewardMultipler) {
    _manager->GiveExtraLevelUpReward(rewardMultipler);
}
