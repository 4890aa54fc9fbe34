/*
 * Hands the whole build over to the quests panel's own prefab function.
 */
#include "ui/heroes/QuestPanels.h"

#include "ui/heroes/UIQuestsPanel.h"

void BuildQuestPanels(InterfaceBuild& build) {
    UIQuestsPanel::CreatePrefab(build);
}
