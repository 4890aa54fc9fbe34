#pragma once

#include <string>
#include <vector>

class DataProvider;
class StoriesDataProvider;

// The texts a player reads at a level (level-up texts, stories from the earliest level their
// trigger allows) name only
// buildings, upgrades and menus already open by then, and a goal text that names one gives its
// opening level; a level-up's picture shows what its text announces. One error per fault, naming the text,
// what it names and the level that opens it.
std::vector<std::string> CheckTextsFollowUnlocks(const DataProvider& data,
                                                 const StoriesDataProvider& stories);
