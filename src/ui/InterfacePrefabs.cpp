#include "ui/InterfacePrefabs.h"

#include "ui/main/UIMainScreen.h"

const std::vector<InterfacePrefab>& InterfacePrefabs() {
    static const std::vector<InterfacePrefab> prefabs = {
        // One line per subsystem's panels.
        BuildMainScreen,
    };
    return prefabs;
}
