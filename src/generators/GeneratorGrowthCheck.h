#pragma once

class CatalogueBuild;

// The first level at which `multiplier` to the power of the level no longer fits single
// precision, if that comes at or below `upTo`; -1 when every level up to it can be counted.
int FirstOverflowingLevel(float multiplier, int upTo);

// Every level a building's tier thresholds reach must have a price and an output the game can
// count: a growth that overflows single precision below the last threshold leaves that tier out
// of reach. One error per growth, naming the building, the field and the level it overflows at.
void CheckGrowthStaysCountable(CatalogueBuild& build);
