#include "ui/InterfacePrefabs.h"

#include "ui/heroes/HeroesPrefabs.h"
#include "ui/main/UIMainScreen.h"
#include "ui/rewards/UIConsentPanel.h"
#include "ui/rewards/UIRateUsPanel.h"

const std::vector<InterfacePrefab>& InterfacePrefabs() {
    static const std::vector<InterfacePrefab> prefabs = {
        // One line per subsystem's panels.
        BuildMainScreen,
        BuildHeroesPanels,
        UIRateUsPanel::CreatePrefab,
        // Last of the pop-ups: consent is asked before anything else.
        UIConsentPanel::CreatePrefab,
    };
    return prefabs;
}
