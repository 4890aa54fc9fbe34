#pragma once

#include <map>
#include <string>
#include <vector>

class DataProvider;
class HeroesDataProvider;
class StoriesDataProvider;

// The outcome of loading the catalogue: every content error found, each naming the file, the
// record and the field. When Ok is false the holders are half filled and must not be used.
struct CatalogueLoadResult {
    bool Ok = false;
    std::vector<std::string> Errors;
};

// Fills the three catalogue holders from the JSON files of the catalogue folder and checks what
// the game rules index (lengths, ids, references), so bad content never reaches the game. Every
// *.json file of catalogue/ holds some of the holders' sections; each section appears exactly once.
// The sections, their rules and their links are the subsystems' (StartupManager::CatalogueTables).
class CatalogueLoader {
public:
    // Content checks go further than the game needs to run (the order saved games follow, kept in
    // a file beside the sections); --check-content runs them.
    enum class Checks { Load, LoadAndContent };

    // The catalogue under a data folder on disk: every <dataFolder>/catalogue/*.json.
    static CatalogueLoadResult LoadFromFolder(const std::string& dataFolder, DataProvider& data,
                                              StoriesDataProvider& stories, HeroesDataProvider& heroes,
                                              Checks checks = Checks::Load);
    // The catalogue compiled into the binary.
    static CatalogueLoadResult LoadEmbedded(DataProvider& data, StoriesDataProvider& stories,
                                            HeroesDataProvider& heroes, Checks checks = Checks::Load);
    // The catalogue from file names ("game.json") and their texts.
    static CatalogueLoadResult LoadFromTexts(const std::map<std::string, std::string>& files,
                                             DataProvider& data, StoriesDataProvider& stories,
                                             HeroesDataProvider& heroes);
};
