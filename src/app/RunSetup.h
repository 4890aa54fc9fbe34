#pragma once

#include <memory>
#include <ostream>

class AutoPlayer;
class GameSession;
class IClock;
struct CommandLineOptions;
struct GameOptions;

// What every mode of the command line does before and after it starts the game.
namespace RunSetup {

// The device's offset from UTC now, so simulated local dates fall where real ones would.
int LocalUtcOffsetSeconds();
// The save folder and the random seed of the command line (the clock is the mode's own), then
// the settings file of that folder.
void InstallStorageAndRandom(const CommandLineOptions& options);
// Reads the installed folder's settings file over the current settings, when there is one, and the
// player's frame rate.
void ReadSettings();
GameOptions SessionOptions(const CommandLineOptions& options, bool withInterface);
// Starts the session; on bad content prints every error and returns false.
bool StartSession(GameSession& session);
// Lets the scripted player play the started session; its milestones go to `log` when given.
AutoPlayer& AttachAutoPlayer(GameSession& session, std::ostream* log);

} // namespace RunSetup
