#pragma once

#include "engine/IRandom.h"

#include <deque>
#include <utility>
#include <vector>

// A random source that answers with the values it is handed, in order (the low end of the range
// once they run out), and notes every range it was asked for.
class ScriptedRandom final : public IRandom {
public:
    void Push(int value) { _values.push_back(value); }

    int Range(int minInclusive, int maxExclusive) override {
        Ranges.emplace_back(minInclusive, maxExclusive);
        if (_values.empty()) {
            return minInclusive;
        }
        const int value = _values.front();
        _values.pop_front();
        return value;
    }

    // Each range asked for, as (lowest, one past the highest).
    std::vector<std::pair<int, int>> Ranges;

private:
    std::deque<int> _values;
};
