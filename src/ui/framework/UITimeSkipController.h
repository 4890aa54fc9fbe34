#pragma once

#include "engine/Component.h"
#include "meta/TimeSkipLevel.h"

class TimeSkipManager;

// The interface's way to the time skips: forwards to the time skip manager unchanged.
class UITimeSkipController : public Component {
public:
    static UITimeSkipController* Instance;

    void Awake() override;
    void OnDestroy() override;

    int CostForSkip(TimeSkipLevel level) const;
    int SkipTicksAmount(TimeSkipLevel level) const;
    void SkipTime(TimeSkipLevel level);
    bool CanSkipTime(TimeSkipLevel level) const;

private:
    TimeSkipManager* _manager = nullptr;
};
