#pragma once

#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class GameSession;
class IClock;

// Writes what a simulated player lived through, for the pacing report: `events.csv` (one row per
// milestone, purchase and gem movement, and each new town with the bonus after it) and `series.csv` (the
// state once per game minute while a session runs, and at each session start). Owned by the profile run; it
// outlives the sessions it is attached to, one at a time. Times are seconds on the simulated clock since the
// new game.
class PacingRecorder {
public:
    static constexpr std::string_view EventsHeader = "seconds,session,kind,subject,value";
    static constexpr std::string_view SeriesHeader =
        "seconds,level,gold,gold_per_second,gems,bolts,buildings,tiers,heroes,rung,session,team_level,town_"
        "bonus";

    // Creates the folder when needed and writes both headers; false with the reason in `error`.
    bool Open(const std::string& folder, std::string& error);
    // Flushes and closes both files; nothing more is written.
    void Close();
    // Measures from this moment of `clock` on (the new game's start).
    void StartClock(const IClock& clock);

    // Listens to the managers of a started session and notes what its start-up granted.
    void Attach(GameSession& session, int sessionIndex);
    void Detach();

    // One row of events.csv at the current moment; the subject is quoted when it has to be.
    void Event(std::string_view kind, std::string_view subject, double value);
    // One row of series.csv at the current moment.
    void Sample();
    // Buildings built and tiers reached since the last look (they finish on ticks and offline).
    void NoteGeneratorChanges();
    // What the gems that arrive next are for, as the subject of their gems_earned rows.
    void SetGemSource(std::string_view source) { _gemSource = source; }
    // At a session's end: the largest amount the player was shown in it (a largest_amount row
    // naming which), for the report's goal that every amount stays readable.
    void NoteLargestAmount();

private:
    double Seconds() const;
    void NoteHeroes();
    // Keeps the largest shown amount, and writes a non_finite row the first time a balance, rate
    // or price is infinite or NaN (the subject says which).
    void CheckAmounts();
    void CheckFinite(double amount, const std::string& what);
    void NoteShown(double amount, std::string_view what);

    std::ofstream _events;
    std::ofstream _series;
    const IClock* _clock = nullptr;
    double _startSeconds = 0.0;
    GameSession* _session = nullptr;
    int _sessionIndex = 0;
    std::string _gemSource;
    std::vector<int> _tiers;
    std::vector<bool> _heroes;
    double _largestShown = -1.0;
    std::string _largestShownName;
    std::set<std::string> _nonFinite;
};
