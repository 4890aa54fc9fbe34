#pragma once

#include <optional>
#include <string>
#include <string_view>

// When a simulated player plays: sessions of one length with gaps of another between them, for
// a number of days. Between sessions the game is saved and quit, and the clock moves on.
struct PlaySchedule {
    static constexpr double SecondsPerDay = 86400.0;

    std::string Name;
    double SessionSeconds = 600.0;
    double GapSeconds = 0.0;
    double Days = 1.0;

    // "active" (there all day), "engaged" (five sessions of ten minutes a day) or "casual" (two
    // of three minutes); nothing for another name.
    static std::optional<PlaySchedule> ForProfile(std::string_view name);
    // The number of sessions that start within the days.
    int SessionCount() const;
};
