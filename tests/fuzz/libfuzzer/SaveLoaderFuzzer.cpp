// libFuzzer entry for the save loader: see FuzzTargets::LoadSave.
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto problems = FuzzTargets::LoadSave({reinterpret_cast<const char*>(data), size});
    for (const auto& problem : problems) {
        std::fprintf(stderr, "save loader: %s\n", problem.c_str());
    }
    // Aborting is what makes libFuzzer record the input as a crash, so every problem is printed
    // first: nothing after the abort would run.
    if (!problems.empty()) {
        std::abort();
    }
    return 0;
}
