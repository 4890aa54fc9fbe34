#pragma once

struct InterfaceBuild;

// The heroes side of the interface: the heroes panel with its four sub-panels in the bottom
// bar's drawer (menu 1), its navigation wired, and the heroes button on the main screen. Fills
// the root's reference to the panel.
void BuildHeroesPanels(InterfaceBuild& build);
