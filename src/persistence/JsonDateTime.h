#pragma once

#include "engine/DateTime.h"

#include <cstdint>

// A date-time as the save file stores it: a Windows file time, 100-nanosecond intervals since
// 1 January 1601 UTC. Converts to and from DateTime implicitly, as the game expects.
struct JsonDateTime {
    std::int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(DateTime moment) : value(moment.FileTime) {}
    operator DateTime() const { return DateTime{value}; }

    friend bool operator==(const JsonDateTime&, const JsonDateTime&) = default;
};
