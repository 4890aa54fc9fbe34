/*
 * Runs quests on units by counting ticks: a started quest gathers them from the tick event or from
 * time away, and collecting it pays a random reward and frees the unit. Finished is never stored
 * but worked out from the count and the current quest-speed modifier, so an upgrade shortens
 * quests already under way. Units unlock as buildings are put up. The timing and price getters
 * dereference the unit and its quest, so call them only for a unit on a quest.
 */
#include "heroes/QuestsManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "generators/Generator.h"
#include "generators/GeneratorsManager.h"
#include "generators/UpgradesManager.h"
#include "heroes/CharactersManager.h"
#include "rewards/IAPStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void QuestsManager::Init(std::vector<QuestData>& questsData, std::vector<QuestUnitData>& questUnitData,
                         int ticksAway, TickManager& tickManager, EconomyManager& economyManager,
                         CharactersManager& charactersManager, GeneratorsManager& generatorsManager,
                         UpgradesManager& upgradesManager, IAPStore& iAPStore) {
    _questsData = &questsData;
    _questUnitsData = &questUnitData;
    _economyManager = &economyManager;
    _charactersManager = &charactersManager;
    _generatorsManager = &generatorsManager;
    _upgradesManager = &upgradesManager;
    _iAPStore = &iAPStore;
    // The handlers capture this, so the manager must stay at its address while they are
    // subscribed.
    tickManager.OnTick.Subscribe([this] { HandleTick(); });
    charactersManager.OnCharacterUnlocked.Subscribe([this] { CheckUnlocked(); });
    // Quests are linked before the time away is added, because only units with a CurrentQuest
    // receive ticks. In the other order, progress made while away would be lost.
    LoadQuestsToQuestUnits();
    CalculateTicksAway(ticksAway);
    CheckUnlocked();
}

void QuestsManager::LoadQuestsToQuestUnits() {
    for (QuestUnitData& unit : *_questUnitsData) {
        if (unit.LoadedQuestId > 0) {
            // A quest id the catalogue no longer has leaves the unit idle rather than lost.
            unit.CurrentQuest = GetQuestData(unit.LoadedQuestId);
        }
    }
}

void QuestsManager::CalculateTicksAway(int ticksAway) {
    if (ticksAway > 0) {
        AddTicksToAllQuests(ticksAway);
    }
}

void QuestsManager::CheckUnlocked() {
    if (_fleetComplete) {
        return;
    }
    const auto& generators = _generatorsManager->Generators();
    const auto standing = std::count_if(generators.begin(), generators.end(), [](const Generator* generator) {
        return generator->Data().CurrentTier > 0;
    });
    // Starts true and is ANDed with each unit, so one locked unit is enough to keep the checks
    // going. Once all are unlocked, later calls return at the top; no unit is locked again here.
    _fleetComplete = true;
    for (std::size_t position = 0; position < _questUnitsData->size(); ++position) {
        QuestUnitData& unit = (*_questUnitsData)[position];
        if (BuildingsNeededForUnit(position) <= standing) {
            unit.Unlocked = true;
        }
        _fleetComplete = _fleetComplete && unit.Unlocked;
    }
}

void QuestsManager::HandleTick() {
    // Buildings are finished on ticks, so the fleet is checked on them until it is complete.
    CheckUnlocked();
    AddTicksToAllQuests(1);
}

void QuestsManager::AddTicksToAllQuests(int amount) {
    for (QuestUnitData& unit : *_questUnitsData) {
        if (unit.Unlocked && unit.IsOnQuest()) {
            // An uncollected quest keeps counting across many returns; it must not wrap around.
            const std::int64_t ticks = static_cast<std::int64_t>(unit.CurrentQuestTicks) + amount;
            unit.CurrentQuestTicks =
                static_cast<int>(std::min<std::int64_t>(ticks, std::numeric_limits<int>::max()));
        }
    }
}

void QuestsManager::StartQuest(int unitId, int questId) {
    QuestUnitData* unit = GetQuestUnitData(unitId);
    if (unit == nullptr || unit->IsOnQuest()) {
        return;
    }
    // An unknown quest id yields nullptr, which leaves the unit idle. The tick count is not reset
    // here; CollectQuest has already put it back to 0.
    unit->CurrentQuest = GetQuestData(questId);
}

float QuestsManager::TimeToComplete(int unitId) const {
    const float authored = static_cast<float>(GetQuestUnitData(unitId)->CurrentQuest->TimeToComplete);
    const float modifier = _upgradesManager->ModifierForType(UpgradeType::QuestSpeed);
    // The modifier is in minutes and the result in ticks: with 3000 authored ticks, a modifier of
    // 10 and a tick of 0.5 s, 3000 - 600 / 0.5 = 1800.
    return authored + (modifier * -60.0f) / TickManager::TickTime;
}

int QuestsManager::TicksLeftToFinish(int unitId) const {
    // Turns negative when a finished quest waits to be collected, as its ticks keep counting.
    return static_cast<int>(TimeToComplete(unitId)) - GetQuestUnitData(unitId)->CurrentQuestTicks;
}

bool QuestsManager::QuestFinished(int unitId) const {
    return TimeToComplete(unitId) <= static_cast<float>(GetQuestUnitData(unitId)->CurrentQuestTicks);
}

float QuestsManager::QuestProgress(int unitId) const {
    // Goes above 1 for an overdue quest. CheckQuestLengths in the catalogue keeps the divisor
    // above zero, even with the upgrades at their top levels.
    return static_cast<float>(GetQuestUnitData(unitId)->CurrentQuestTicks) / TimeToComplete(unitId);
}

int QuestsManager::CostToSpeedUp(int unitId) const {
    // A quest of difficulty 4 costs 12 gems, however little of it is left.
    return GetQuestUnitData(unitId)->CurrentQuest->Difficulty * 3;
}

bool QuestsManager::CanSpeedUpQuest(int unitId) const {
    const QuestUnitData* unit = GetQuestUnitData(unitId);
    return unit != nullptr && unit->IsOnQuest() && _economyManager->CanAfford(Gems, CostToSpeedUp(unitId));
}

void QuestsManager::SpeedUpQuest(int unitId) {
    if (!CanSpeedUpQuest(unitId)) {
        return;
    }
    _economyManager->SpendResourceIfPossible(Gems, CostToSpeedUp(unitId));
    QuestUnitData* unit = GetQuestUnitData(unitId);
    // The authored length is used without the upgrades' reduction; as they only shorten a quest,
    // that many ticks is enough to finish it.
    unit->CurrentQuestTicks = unit->CurrentQuest->TimeToComplete;
}

QuestReward QuestsManager::CollectQuest(int unitId) {
    QuestUnitData* unit = GetQuestUnitData(unitId);
    // A second tap on collect reaches a unit that is already free: nothing to give.
    if (unit == nullptr || !unit->IsOnQuest()) {
        return QuestReward();
    }
    // The reward is worked out while CurrentQuest still points at the quest. The unit is freed
    // before the event, so handlers find it idle.
    const QuestReward reward = ResolveQuestReward(*unit->CurrentQuest);
    unit->CurrentQuest = nullptr;
    unit->CurrentQuestTicks = 0;
    if (OnQuestCompleted.HasSubscribers()) {
        OnQuestCompleted.Raise();
    }
    return reward;
}

double QuestsManager::GoldReward(int questId) const {
    const double perSecond = _generatorsManager->ResourcePerSecondFromRunningGenerators(Gold);
    // At 2 gold per second and difficulty 3 this pays 6 times GoldSecondsPerDifficulty. The quest
    // id must exist.
    return (perSecond * GoldSecondsPerDifficulty) * GetQuestData(questId)->Difficulty;
}

bool QuestsManager::CanRewardCharacter() const {
    return !_charactersManager->CharactersForUnlocking().empty();
}

QuestReward QuestsManager::ResolveQuestReward(const QuestData& quest) {
    const std::vector<int> ids = _charactersManager->CharactersForUnlocking();
    IRandom& random = Services::Random();
    // 0 and 1 a character, 2 a chest, 3 and 4 gold; no character once none is left to win.
    const int roll = random.Range(ids.empty() ? 2 : 0, 5);
    if (roll <= 1) {
        const int id = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
        const QuestReward reward(QuestRewardType::Character, id, quest.Difficulty);
        _charactersManager->AddUnlockPoints(id, quest.Difficulty);
        return reward;
    }
    if (roll == 2) {
        const QuestReward reward(QuestRewardType::Chest, 0, 1.0);
        _iAPStore->AddChests(0);
        return reward;
    }
    // Computed once, so the amount shown and the amount credited are the same even if income
    // changes.
    const double amount = GoldReward(quest.ID);
    const QuestReward reward(QuestRewardType::Resource, Gold, amount);
    _economyManager->AddResource(Gold, amount);
    return reward;
}

QuestData* QuestsManager::GetQuestData(int id) const {
    const auto found = std::find_if(_questsData->begin(), _questsData->end(),
                                    [id](const QuestData& q) { return q.ID == id; });
    // Points into the catalogue's vector, and units keep the pointer as CurrentQuest, so that
    // vector must not be resized while quests run.
    return found == _questsData->end() ? nullptr : &*found;
}

QuestUnitData* QuestsManager::GetQuestUnitData(int id) const {
    const auto found = std::find_if(_questUnitsData->begin(), _questUnitsData->end(),
                                    [id](const QuestUnitData& u) { return u.ID == id; });
    return found == _questUnitsData->end() ? nullptr : &*found;
}
