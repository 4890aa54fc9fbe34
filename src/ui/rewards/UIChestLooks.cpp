/*
 * Turns a chest level into its name and its closed or open picture, through two tables indexed by
 * level. Every lookup goes through Clamped, so a level outside the tables still gives a valid
 * entry.
 */
#include "ui/rewards/UIChestLooks.h"

#include <array>

namespace {

constexpr std::array<const char*, UIChestLooks::Levels> Names = {"Wooden chest", "Silver chest",
                                                                 "Golden chest"};
constexpr std::array<const char*, UIChestLooks::Levels> Keys = {"wooden", "silver", "golden"};

// Levels below 0 become 0 and those past the end become the last one: with three levels, -1 gives
// 0 and 7 gives 2.
std::size_t Clamped(int level) {
    return static_cast<std::size_t>(
        level < 0 ? 0 : (level >= UIChestLooks::Levels ? UIChestLooks::Levels - 1 : level));
}

} // namespace

namespace UIChestLooks {

std::string Name(int level) {
    return Names[Clamped(level)];
}

Picture Closed(int level) {
    return Picture(std::string("art/chests/") + Keys[Clamped(level)]);
}

Picture Open(int level) {
    return Picture(std::string("art/chests/") + Keys[Clamped(level)] + "_open");
}

} // namespace UIChestLooks
