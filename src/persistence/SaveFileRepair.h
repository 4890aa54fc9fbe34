#pragma once

#include "persistence/MainSaveFile.h"

#include <string>
#include <vector>

class DataProvider;
class HeroesDataProvider;
class StoriesDataProvider;

// Checks a save file that was read against the catalogue and the rules before it is copied into
// the records, so that no value from the file is ever read out of range or written back so: ids
// the catalogue lacks are dropped, indexes, levels, tiers, counts, ticks, balances and dates are
// clamped into their ranges, and the arrays that pass whole are padded or cut to their length.
// The check of each field is declared with the field in the save bindings. Each correction is one
// line of the returned list, naming the field, the value and what became of it; the loader logs
// them.
class SaveFileRepair {
public:
    // Far beyond any level a player buys; keeps level arithmetic away from the end of an int.
    static constexpr int MaxGeneratorLevel = 1'000'000;
    // Steps of an endless achievement ladder that can be counted; far beyond any that are played.
    static constexpr int MaxEndlessSteps = 1'000'000;
    // The largest count a double still counts one by one (2^53): the points of achievements that
    // count things rather than amounts of a resource stay below it.
    static constexpr double MaxCountedPoints = 9'007'199'254'740'992.0;
    // Chests owned of one level; far beyond any stock, with room to add more without overflow.
    static constexpr int MaxChests = 1'000'000;

    // The holders are only read.
    SaveFileRepair(DataProvider& data, StoriesDataProvider& stories, HeroesDataProvider& heroes)
        : _data(data), _stories(stories), _heroes(heroes) {}

    std::vector<std::string> Repair(MainSaveFile& file) const;

private:
    DataProvider& _data;
    StoriesDataProvider& _stories;
    HeroesDataProvider& _heroes;
};
