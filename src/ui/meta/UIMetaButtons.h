#pragma once

#include "ui/framework/UIObject.h"

class GameObject;
class UIPanel;
class UIWarningMarker;
struct InterfaceBuild;

// The column of round buttons at the left of the main screen, under the top bar: the
// achievements, the time skips, (from the level the gifts start) the daily gifts and (once a new
// town is offered) the new town, each with its marker (the steps waiting to be collected, a free
// skip ready, a gift ready, a town that can be founded).
class UIMetaButtons : public UIObject {
public:
    static constexpr int DailyRewardsLevel = 3;

    UIPanel* DailyRewardsPanel = nullptr;
    UIPanel* AchivementsPanel = nullptr;
    UIPanel* NewTownPanel = nullptr;
    GameObject* NewTownEntry = nullptr;
    UIWarningMarker* DailyWarning = nullptr;
    UIWarningMarker* AchivementWarning = nullptr;
    UIWarningMarker* TimeSkipWarning = nullptr;
    UIWarningMarker* NewTownWarning = nullptr;

    void RefreshObject() override;

    // The column on the always-on layer; the achievement marker is the root's.
    static UIMetaButtons& CreatePrefab(InterfaceBuild& build);
};
