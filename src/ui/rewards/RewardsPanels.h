#pragma once

struct InterfaceBuild;

// The chests and shop part of the interface: the chests menu with the view of an opened chest,
// the gem shop behind the top bar's gem counter and the promotional offer behind its offer
// button. Fills the root's and the bottom bar's references.
void BuildRewardsPanels(InterfaceBuild& build);
