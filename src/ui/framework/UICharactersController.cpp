/*
 * Gives panels read access to the characters by id and tells them when one is unlocked. Awake must
 * run first: it finds the manager that the getters rely on and subscribes to its unlock event,
 * which CallCharacterUnlocked raises again as CharacterUnlocked. OnDestroy ends that subscription.
 */
#include "ui/framework/UICharactersController.h"

#include "engine/World.h"
#include "heroes/CharactersManager.h"

UICharactersController* UICharactersController::Instance = nullptr;

void UICharactersController::Awake() {
    _manager = world().FindObjectOfType<CharactersManager>();
    _unlockedToken = _manager->OnCharacterUnlocked.Subscribe([this] { CallCharacterUnlocked(); });
    Instance = this;
}

void UICharactersController::OnDestroy() {
    // The subscribed lambda holds this component's address, so the token has to go back before the
    // component is gone.
    _manager->OnCharacterUnlocked.Unsubscribe(_unlockedToken);
    if (Instance == this) {
        Instance = nullptr;
    }
}

const std::string& UICharactersController::Name(int id) const {
    return _manager->GetName(id);
}
bool UICharactersController::IsUnlocked(int id) const {
    return _manager->IsUnlocked(id);
}
const Picture& UICharactersController::CharacterImage(int id) const {
    return _manager->CharacterImage(id);
}
const Picture& UICharactersController::CharacterShadow(int id) const {
    return _manager->CharacterShadow(id);
}
bool UICharactersController::NeedsUnlocking(int id) const {
    return _manager->NeedsUnlocking(id);
}
int UICharactersController::UnlockPoints(int id) const {
    return _manager->UnlockPoints(id);
}
int UICharactersController::UnlockPointsTreshold(int id) const {
    return _manager->UnlockPointsTreshold(id);
}
// Counted from the manager's list on each call, so no second count has to be kept in step.
int UICharactersController::CharactersAmount() const {
    return static_cast<int>(_manager->Characters().size());
}
