#pragma once

#include "engine/Picture.h"

#include <string>

// How the chests of each level look and are called, the same in the chest panel and the view
// of an opened chest.
namespace UIChestLooks {

inline constexpr int Levels = 3;

std::string Name(int level);
Picture Closed(int level);
Picture Open(int level);

} // namespace UIChestLooks
