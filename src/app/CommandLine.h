#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The game's command line.
struct CommandLineOptions {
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
    bool NewGame = false;
    bool TestMode = false;
    bool Autoplay = false;
    // Headless: print a line when each save starts and ends, and which save was loaded (for the
    // crash test, which kills the game while it saves).
    bool ReportSaves = false;
    std::optional<unsigned> Seed;
};

// Reads the arguments (without the program name); on a bad argument returns nothing and says why.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& arguments,
                                                   std::string& error);
void PrintUsage(std::ostream& out);
// Parses the game's command line and runs the chosen mode; returns the process exit code
// (2 for bad arguments).
int RunCommandLine(int argc, char** argv);
