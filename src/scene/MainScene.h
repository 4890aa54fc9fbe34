#pragma once

class World;

// The main scene: the valley with its river and scenery, one building per generator of the
// catalogue on its plot, the spare plots, the camera rig, and last the bridge to the interface.
// Without an interface (a headless run) only the bridge is built.
void BuildMainScene(World& world);
