#pragma once

#include "engine/Component.h"
#include "heroes/QuestReward.h"

#include <string>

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

private:
    QuestsManager* _manager = nullptr;
};
