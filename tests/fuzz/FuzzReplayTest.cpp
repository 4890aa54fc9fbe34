// Replays every kept fuzzer input (the seed corpus and the crash files, and for the catalogue the
// shipped files) through the same entry functions the fuzzers call, so each fault the fuzzers
// found stays fixed in the normal build.
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path FuzzFolder = fs::path(QB_SOURCE_DIR) / "tests" / "fuzz";

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file under corpus/<target> and crashes/<target>, replayed in name order.
template <class Entry> int ReplayAll(const std::string& target, Entry entry) {
    int replayed = 0;
    if (target == "catalogue") {
        for (const std::string& seed : FuzzTargets::ShippedCatalogueSeeds()) {
            const std::string name = seed.substr(0, seed.find('\n'));
            for (const auto& problem : entry(seed)) {
                ADD_FAILURE() << "shipped " << name << ": " << problem;
            }
            ++replayed;
        }
    }
    for (const char* kind : {"corpus", "crashes"}) {
        const fs::path folder = FuzzFolder / kind / target;
        if (!fs::is_directory(folder)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.is_regular_file()) {
                files.push_back(file.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            const auto problems = entry(ReadWhole(file));
            for (const auto& problem : problems) {
                ADD_FAILURE() << fs::relative(file, FuzzFolder).string() << ": " << problem;
            }
            ++replayed;
        }
    }
    return replayed;
}

TEST(FuzzReplayTest, SaveLoaderInputsLoadPlayAndSaveInRange) {
    EXPECT_GT(ReplayAll("save", FuzzTargets::LoadSave), 0);
}

TEST(FuzzReplayTest, CatalogueLoaderInputsAreRefusedOrPlay) {
    EXPECT_GT(ReplayAll("catalogue", FuzzTargets::LoadCatalogue), 0);
}

// The catalogue seeds are the files of data/catalogue as they are now, one for each: the fuzzers
// start from the catalogue that ships, not from an older copy of it.
TEST(FuzzReplayTest, TheCatalogueSeedsAreTheShippedFilesAsTheyAreNow) {
    std::set<std::string> shipped;
    for (const auto& file : fs::directory_iterator(fs::path(QB_SOURCE_DIR) / "data" / "catalogue")) {
        if (file.path().extension() == ".json") {
            shipped.insert(file.path().filename().string() + "\n" + ReadWhole(file.path()));
        }
    }
    const std::vector<std::string> seeds = FuzzTargets::ShippedCatalogueSeeds();
    EXPECT_EQ(seeds.size(), shipped.size());
    EXPECT_EQ(std::set<std::string>(seeds.begin(), seeds.end()), shipped);
}

} // namespace
