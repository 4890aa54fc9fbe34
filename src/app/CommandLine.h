#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A moment on the local calendar, to the minute.
struct LocalDateTime {
    int Year = 0;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The game's command line.
struct CommandLineOptions {
    // The longest run the simulated clock counts: ten years of game time.
    static constexpr double MaxDays = 3650.0;
    static constexpr double MaxSeconds = MaxDays * 86400.0;
    // Where a simulated player's first session starts unless told: a fixed moment, so that a run
    // does not depend on the hour it was started at (the daily gifts open at local midnight).
    static constexpr LocalDateTime DefaultStart{2026, 3, 2, 9, 0};

    bool Help = false;
    bool CheckContent = false;
    // The data folder to check; empty checks the catalogue built into the binary.
    std::string CheckFolder;
    bool Headless = false;
    double Seconds = 60.0;
    // --seconds was given (a screenshot has its own default).
    bool SecondsGiven = false;
    // Draw offscreen into this PNG file and exit; empty opens the window (unless headless).
    std::string ScreenshotFile;
    int WindowWidth = 540;
    int WindowHeight = 960;
    std::string SaveFolder;
    std::string DataFolder;
    // The window (or browser page) writes the times of its frames here when it ends.
    std::string FrameStatsFile;
    bool NewGame = false;
    bool TestMode = false;
    bool Autoplay = false;
    // Headless: print a line when each save starts and ends, and which save was loaded (for the
    // crash test, which kills the game while it saves).
    bool ReportSaves = false;
    std::optional<unsigned> Seed;
    // A simulated player's schedule: a named profile, or sessions and gaps of given lengths.
    std::string Profile;
    std::optional<double> SessionMinutes;
    std::optional<double> GapMinutes;
    double Days = 1.0;
    bool DaysGiven = false;
    LocalDateTime Start = DefaultStart;
    bool StartGiven = false;
    // A folder for events.csv and series.csv of a profile run; empty writes none.
    std::string StatsFolder;

    // A profile or a custom schedule was asked for.
    bool PlaysSchedule() const { return !Profile.empty() || SessionMinutes || GapMinutes; }
};

// Reads the arguments (without the program name); on a bad argument returns nothing and says why.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& arguments,
                                                   std::string& error);
void PrintUsage(std::ostream& out);
// Parses the game's command line and runs the chosen mode; returns the process exit code
// (2 for bad arguments).
int RunCommandLine(int argc, char** argv);
