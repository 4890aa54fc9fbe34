#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "heroes/QuestData.h"
#include "heroes/QuestReward.h"
#include "heroes/QuestUnitData.h"

#include <string>
#include <vector>

class CharactersManager;
class EconomyManager;
class GeneratorsManager;
class IAPStore;
class TickManager;
class UpgradesManager;

// Sends quest units on timed quests: advances running quests on every tick and by the ticks
// spent away, shortens them by the quest-speed upgrade, sells instant completion for gems and
// hands out one random reward per collected quest (character points, a chest or gold). Owns the
// live fields of the catalogue's quest units and decides which units have joined the fleet.
class QuestsManager : public Component {
public:
    void Init(std::vector<QuestData>& questsData, std::vector<QuestUnitData>& questUnitData, int ticksAway,
              TickManager& tickManager, EconomyManager& economyManager, CharactersManager& charactersManager,
              GeneratorsManager& generatorsManager, UpgradesManager& upgradesManager, IAPStore& iAPStore);

    // Adds the ticks to every unlocked unit on a quest.
    void AddTicksToAllQuests(int amount);
    // Sends an idle unit on the quest; a unit on a quest or an unknown quest id changes nothing.
    void StartQuest(int unitId, int questId);
    // Negative once the quest has overrun.
    int TicksLeftToFinish(int unitId) const;
    bool QuestFinished(int unitId) const;
    // Not clamped: above 1 after a speed-up or an overrun.
    float QuestProgress(int unitId) const;
    int CostToSpeedUp(int unitId) const;
    bool CanSpeedUpQuest(int unitId) const;
    // Pays the gems and brings the quest to its authored length.
    void SpeedUpQuest(int unitId);
    // Gives the reward, frees the unit and tells the subscribers.
    QuestReward CollectQuest(int unitId);
    // What the quest can bring if collected now: the unlock points of a character (while one is
    // left to win), one chest, or this much gold at today's rate.
    double GoldReward(int questId) const;
    int CharacterPointsReward(int questId) const { return GetQuestData(questId)->Difficulty; }
    bool CanRewardCharacter() const;

    QuestData* GetQuestData(int id) const;
    QuestUnitData* GetQuestUnitData(int id) const;
    const std::string& QuestName(int id) const { return GetQuestData(id)->Name; }
    const std::string& QuestUnitName(int id) const { return GetQuestUnitData(id)->Name; }
    // The authored length, not shortened by the upgrade.
    int TicksToComplete(int id) const { return GetQuestData(id)->TimeToComplete; }
    bool IsOnQuest(int id) const { return GetQuestUnitData(id)->IsOnQuest(); }
    bool QuestUnitUnlocked(int id) const { return GetQuestUnitData(id)->Unlocked; }

    const std::vector<QuestData>& Quests() const { return *_questsData; }
    const std::vector<QuestUnitData>& QuestUnits() const { return *_questUnitsData; }

    // How many buildings must stand (built, tier 1 or more) before the unit at that list
    // position joins the fleet: one more than its position, so a boat docks with the first
    // building and one more with each of the next ones.
    static int BuildingsNeededForUnit(std::size_t position) { return static_cast<int>(position) + 1; }

    // Seconds of the town's gold that each point of difficulty pays. The catalogue keeps every
    // quest at least as long as what it pays (checked with the content), so a boat never brings
    // home more than the town earns while it is away.
    static constexpr double GoldSecondsPerDifficulty = 10000.0;

    Event<> OnQuestCompleted;

private:
    float TimeToComplete(int unitId) const;
    QuestReward ResolveQuestReward(const QuestData& quest);
    void LoadQuestsToQuestUnits();
    void CalculateTicksAway(int ticksAway);
    void HandleTick();
    // Unlocks the units whose buildings stand. Runs at Init, when a character is unlocked and on
    // every tick until the whole fleet has joined.
    void CheckUnlocked();

    std::vector<QuestData>* _questsData = nullptr;
    std::vector<QuestUnitData>* _questUnitsData = nullptr;
    EconomyManager* _economyManager = nullptr;
    CharactersManager* _charactersManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    UpgradesManager* _upgradesManager = nullptr;
    IAPStore* _iAPStore = nullptr;
    bool _fleetComplete = false;
};
