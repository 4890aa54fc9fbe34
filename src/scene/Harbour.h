#pragma once

class World;

// The harbour of the town: the pier, which opens the quests panel when tapped, with its name, and
// one boat figure per quest unit of the catalogue moored beside it.
void BuildHarbour(World& world);
