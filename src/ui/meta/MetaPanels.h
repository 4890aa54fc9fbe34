#pragma once

struct InterfaceBuild;

// The meta-progression's part of the interface: the story dialog, the daily gifts, the
// achievements and the time skips, with the column of buttons on the main screen that opens
// them. Fills the root's references.
void BuildMetaPanels(InterfaceBuild& build);
