#pragma once

#include "engine/Transform.h"

#include <vector>

class World;

// The town's life, built into the main scene: townsfolk walking between the points of the level
// groups, scenery that arrives level by level (stalls, flower beds, lanterns, a fountain...),
// gently breathing flowers and lanterns.
namespace TownLife {

// Builds it all under an object named "Town Life" (the walkers under "Townsfolk", the scenery
// under "Level Scenery").
void Build(World& world);

// The way a figure walks from one ground point to another: along its bank's outer promenade
// and over the nearest footbridge, so it never wades through the river or a building.
std::vector<Vector3> WalkRoute(const Vector3& from, const Vector3& to);

} // namespace TownLife
