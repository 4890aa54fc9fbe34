#pragma once

// Uniform random whole numbers.
class IRandom {
public:
    virtual ~IRandom() = default;
    // A number from minInclusive up to but excluding maxExclusive; minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};
