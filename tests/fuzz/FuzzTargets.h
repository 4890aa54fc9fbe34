#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the fuzzers run on each input, kept apart from libFuzzer so that the replay test of the
// normal build calls exactly the same code on the kept corpus and crash files. Each function
// returns what it found wrong (empty when all is well); a crash is a finding too.
namespace FuzzTargets {

// The input as save.json of a game on the shipped catalogue: starts it, lets the scripted player
// play for a little while, saves, and checks that the written save reads back and holds nothing
// the loader would have to correct.
std::vector<std::string> LoadSave(std::string_view input);

// The input is a catalogue file name on the first line and its text after it; it replaces that
// file of the shipped catalogue. A catalogue the loader accepts must run: a new game is started
// on it and played for a little while, then saved and checked as above.
std::vector<std::string> LoadCatalogue(std::string_view input);

// One input of LoadCatalogue for each file of the shipped catalogue, as the binary embeds it (so
// the seeds follow the catalogue as it changes), in file name order.
std::vector<std::string> ShippedCatalogueSeeds();

} // namespace FuzzTargets
