/*
 * Finds price and output growths too steep for the tier levels a building can reach.
 * CheckGrowthStaysCountable takes the largest tier threshold of a generator and hands it, with
 * each growth that matters, to FirstOverflowingLevel, which searches for the level where the power
 * stops being finite. A hit becomes an error on that generator's record; the data itself is only
 * read.
 */
#include "generators/GeneratorGrowthCheck.h"

#include "core/CatalogueBuild.h"
#include "core/DataProvider.h"
#include "generators/GeneratorData.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// powf returns infinity once the result passes the float range of about 3.4e38, so 2 to the power
// 127 is still finite and 2 to the power 128 is not.
bool Overflows(float multiplier, int level) {
    return !std::isfinite(powf(multiplier, static_cast<float>(level)));
}

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

int FirstOverflowingLevel(float multiplier, int upTo) {
    if (upTo < 0 || !Overflows(multiplier, upTo)) {
        return -1;
    }
    // The power only grows with the level (a multiplier at or below 1 never overflows), so the
    // first level past the limit is found by halving.
    int low = 0;
    // The test above has shown that upTo overflows, and high only moves to levels that do, so the
    // loop ends on an overflowing level. For a multiplier of 2 and upTo 200 it narrows to 128.
    int high = upTo;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Overflows(multiplier, middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void CheckGrowthStaysCountable(CatalogueBuild& build) {
    const std::vector<GeneratorData>& generators = build.Data().GeneratorsData;
    for (std::size_t i = 0; i < generators.size(); ++i) {
        const GeneratorData& generator = generators[i];
        // Without thresholds there is no level to reach, and max_element would return end(), which
        // must not be dereferenced.
        if (generator.LevelsForTier.empty()) {
            continue;
        }
        const int reachable =
            *std::max_element(generator.LevelsForTier.begin(), generator.LevelsForTier.end());
        const auto check = [&](const std::string& field, float multiplier) {
            const int level = FirstOverflowingLevel(multiplier, reachable);
            if (level >= 0) {
                build.Record("GeneratorsData", i)
                    .Fail(field, Number(multiplier) +
                                     " to the power of the level overflows single precision at level " +
                                     std::to_string(level) + ", but LevelsForTier reaches level " +
                                     std::to_string(reachable));
            }
        };
        // A resource with a zero base is neither charged nor made, whatever its growth.
        const auto& costs = generator.BaseUpgradeCosts;
        if (std::any_of(costs.begin(), costs.end(), [](double base) { return base != 0.0; })) {
            check("CostMultipler", generator.CostMultipler);
        }
        // The shorter length bounds the loop, so lists of different sizes are not read past their
        // end; CheckGenerator reports the mismatch.
        const std::size_t made =
            std::min(generator.BaseResourceGeneration.size(), generator.ResourceGenerationMultipler.size());
        for (std::size_t r = 0; r < made; ++r) {
            if (generator.BaseResourceGeneration[r] != 0.0) {
                check("ResourceGenerationMultipler[" + std::to_string(r) + "]",
                      generator.ResourceGenerationMultipler[r]);
            }
        }
    }
}
