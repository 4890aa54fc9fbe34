#pragma once

#include "ui/InterfaceScene.h"

#include <vector>

// The prefab functions of the interface's panels, in the order they are built. Each subsystem
// adds its own line (its panels' prefab function) to the list in the source file.
const std::vector<InterfacePrefab>& InterfacePrefabs();
