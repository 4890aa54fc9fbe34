#include "ui/InterfacePrefabs.h"

#include "ui/heroes/HeroesPanels.h"
#include "ui/heroes/QuestPanels.h"
#include "ui/heroes/UICharactersPanel.h"
#include "ui/main/MainScreenPanels.h"
#include "ui/meta/MetaPanels.h"
#include "ui/meta/UIExtraCashPanel.h"
#include "ui/persistence/UISaveNotice.h"
#include "ui/rewards/RewardsPanels.h"
#include "ui/rewards/UIConsentPanel.h"
#include "ui/rewards/UIRateUsPanel.h"

const std::vector<InterfacePrefab>& InterfacePrefabs() {
    static const std::vector<InterfacePrefab> prefabs = {
        // One line per subsystem's panels.
        BuildMainScreenPanels,
        BuildQuestPanels,
        BuildMetaPanels,
        BuildRewardsPanels,
        UICharactersPanel::CreatePrefab,
        UIExtraCashPanel::CreatePrefab,
        BuildHeroesPanels,
        UIRateUsPanel::CreatePrefab,
        // Last of the pop-ups: consent is asked before anything else.
        UIConsentPanel::CreatePrefab,
        // Over everything, even consent: the game cannot save.
        UISaveNotice::CreatePrefab,
    };
    return prefabs;
}
