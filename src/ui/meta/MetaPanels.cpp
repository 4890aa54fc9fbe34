/*
 * Creates the button column first, because the daily rewards, achievements and new town panels are
 * stored in its fields as they are built. The other panels are built in between without being
 * handed to the buttons.
 */
#include "ui/meta/MetaPanels.h"

#include "ui/InterfaceScene.h"
#include "ui/meta/UIAchivementsPanel.h"
#include "ui/meta/UIDailyRewardsPanel.h"
#include "ui/meta/UIDialogPanel.h"
#include "ui/meta/UIMetaButtons.h"
#include "ui/meta/UINewTownCelebration.h"
#include "ui/meta/UINewTownPanel.h"
#include "ui/meta/UITimeSkipPanel.h"

void BuildMetaPanels(InterfaceBuild& build) {
    UIMetaButtons& buttons = UIMetaButtons::CreatePrefab(build);
    buttons.DailyRewardsPanel = &UIDailyRewardsPanel::CreatePrefab(build);
    buttons.AchivementsPanel = &UIAchivementsPanel::CreatePrefab(build);
    UITimeSkipPanel::CreatePrefab(build);
    UIDialogPanel::CreatePrefab(build);
    buttons.NewTownPanel = &UINewTownPanel::CreatePrefab(build);
    UINewTownCelebration::CreatePrefab(build);
}
