#pragma once

#include "engine/IRandom.h"

#include <cstdint>
#include <random>

// A Mersenne Twister with a known seed, so that runs and tests can be repeated.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : _engine(seed) {}

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
        return distribution(_engine);
    }

private:
    std::mt19937 _engine;
};
