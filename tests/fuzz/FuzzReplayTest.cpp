// Replays every kept fuzzer input (the seed corpus and the crash files) through the same entry
// functions the fuzzers call, so each fault the fuzzers found stays fixed in the normal build.
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

} // namespace
