#pragma once

#include "engine/Component.h"
#include "meta/TimeSkipLevel.h"

struct BoostsData;
class EconomyManager;
class GeneratorsManager;

// Sells the three packets of ticks for gems: every generator receives a bought skip at once,
// towards its generation and its running tier upgrade alike.
class TimeSkipManager : public Component {
public:
    void Init(GeneratorsManager& generatorsManager, EconomyManager& economyManager, BoostsData& data);

    // Pays and skips; does nothing when the gems do not suffice.
    void SkipTimeIfPossibe(TimeSkipLevel level);
    bool CanSkipTime(TimeSkipLevel level) const;
    int SkipTicks(TimeSkipLevel level) const;
    int CostForSkip(TimeSkipLevel level) const;

private:
    void SkipTime(TimeSkipLevel level);

    BoostsData* _data = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    EconomyManager* _economyManager = nullptr;
};
