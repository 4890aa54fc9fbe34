#pragma once

// What gems buy for one generator.
enum class GemsRewardType : int {
    GeneratorSpeedup = 0,
    GeneratorUpgrade = 1,
};
