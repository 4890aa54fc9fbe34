#pragma once

#include "engine/Component.h"

class AchivementsManager;
struct AchivementData;

// The interface's way to the achievements: forwards to the achievements manager unchanged.
class UIAchivementsController : public Component {
public:
    static UIAchivementsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    ::AchivementData* AchivementData(int id) const;
    int AchivementsAmount() const;
    bool AnyAchivementToCollect() const;
    bool CanCollect(int id) const;
    bool CanShow(int id) const;
    void CollectAchivement(int id);

private:
    AchivementsManager* _manager = nullptr;
};
