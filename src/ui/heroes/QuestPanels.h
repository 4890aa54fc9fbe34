#pragma once

struct InterfaceBuild;

// The quests' part of the interface: the harbour panel the pier opens. Fills the root's reference.
void BuildQuestPanels(InterfaceBuild& build);
