/*
 * Lets panels reach the quests through a static Instance. Awake finds the quests manager and then
 * publishes the controller; after that each call goes straight to the manager, so panels see its
 * present state and nothing is cached here. Calls before Awake has run have no manager to go to.
 */
#include "ui/framework/UIQuestsController.h"

#include "engine/World.h"
#include "heroes/QuestsManager.h"

UIQuestsController* UIQuestsController::Instance = nullptr;

void UIQuestsController::Awake() {
    _manager = world().FindObjectOfType<QuestsManager>();
    Instance = this;
}

// Guards against clearing the Instance of a controller that woke later.
void UIQuestsController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

const std::string& UIQuestsController::QuestName(int id) const {
    return _manager->QuestName(id);
}
const std::string& UIQuestsController::QuestUnitName(int id) const {
    return _manager->QuestUnitName(id);
}
int UIQuestsController::TicksToComplete(int id) const {
    return _manager->TicksToComplete(id);
}
bool UIQuestsController::IsOnQuest(int id) const {
    return _manager->IsOnQuest(id);
}
bool UIQuestsController::QuestUnitUnlocked(int id) const {
    return _manager->QuestUnitUnlocked(id);
}
// Takes a unit's id, as do the progress, speed-up and collect calls; the two reward amounts take a
// quest's id.
int UIQuestsController::TicksLeftToFinish(int unitId) const {
    return _manager->TicksLeftToFinish(unitId);
}
// The unit comes first, then the quest; both are plain ints, so swapped arguments would still
// compile.
void UIQuestsController::StartQuest(int unitId, int questId) {
    _manager->StartQuest(unitId, questId);
}
bool UIQuestsController::QuestFinished(int unitId) const {
    return _manager->QuestFinished(unitId);
}
int UIQuestsController::CostToSpeedUp(int unitId) const {
    return _manager->CostToSpeedUp(unitId);
}
void UIQuestsController::SpeedUpQuest(int unitId) {
    _manager->SpeedUpQuest(unitId);
}
bool UIQuestsController::CanSpeedUpQuest(int unitId) const {
    return _manager->CanSpeedUpQuest(unitId);
}
float UIQuestsController::QuestProgress(int unitId) const {
    return _manager->QuestProgress(unitId);
}
QuestReward UIQuestsController::CollectQuest(int unitId) {
    return _manager->CollectQuest(unitId);
}
double UIQuestsController::GoldReward(int questId) const {
    return _manager->GoldReward(questId);
}
int UIQuestsController::CharacterPointsReward(int questId) const {
    return _manager->CharacterPointsReward(questId);
}
bool UIQuestsController::CanRewardCharacter() const {
    return _manager->CanRewardCharacter();
}
// Handed on by reference, not copied here, so callers should read the list afresh instead of
// holding on to it.
const std::vector<QuestData>& UIQuestsController::Quests() const {
    return _manager->Quests();
}
const std::vector<QuestUnitData>& UIQuestsController::QuestUnits() const {
    return _manager->QuestUnits();
}
