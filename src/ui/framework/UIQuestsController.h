#pragma once

#include "engine/Component.h"
#include "heroes/QuestData.h"
#include "heroes/QuestReward.h"
#include "heroes/QuestUnitData.h"

#include <string>
#include <vector>

class QuestsManager;

// The interface's way to the quests: forwards to the quests manager unchanged.
class UIQuestsController : public Component {
public:
    static UIQuestsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    const std::string& QuestName(int id) const;
    const std::string& QuestUnitName(int id) const;
    int TicksToComplete(int id) const;
    bool IsOnQuest(int id) const;
    bool QuestUnitUnlocked(int id) const;
    int TicksLeftToFinish(int unitId) const;
    void StartQuest(int unitId, int questId);
    bool QuestFinished(int unitId) const;
    int CostToSpeedUp(int unitId) const;
    void SpeedUpQuest(int unitId);
    bool CanSpeedUpQuest(int unitId) const;
    float QuestProgress(int unitId) const;
    QuestReward CollectQuest(int unitId);
    double GoldReward(int questId) const;
    int CharacterPointsReward(int questId) const;
    bool CanRewardCharacter() const;
    // The catalogue's quests and quest units, for the panel's rows and buttons.
    const std::vector<QuestData>& Quests() const;
    const std::vector<QuestUnitData>& QuestUnits() const;

private:
    QuestsManager* _manager = nullptr;
};
