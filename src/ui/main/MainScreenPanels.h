#pragma once

struct InterfaceBuild;

// The main screen's part of the interface: the top bar, the next-goal hint and the collect
// burst on the always-on layer; the generator level and upgrade panels and the level-up pop-up
// over the scene; the upgrades menu in the bottom bar's drawer. Fills the root's references.
void BuildMainScreenPanels(InterfaceBuild& build);
