#pragma once

// Parses the game's command line and runs the chosen mode; returns the process exit code.
int RunCommandLine(int argc, char** argv);
