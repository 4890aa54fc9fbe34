#include "ui/InterfacePrefabs.h"

const std::vector<InterfacePrefab>& InterfacePrefabs() {
    static const std::vector<InterfacePrefab> prefabs = {
        // One line per subsystem's panels.
    };
    return prefabs;
}
