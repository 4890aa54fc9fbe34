#pragma once

#include "engine/DateTime.h"

#include <memory>
#include <optional>
#include <ostream>

class AutoPlayer;
class FakeClock;
class GameSession;
struct CommandLineOptions;
struct GameOptions;

// What every mode of the command line does before and after it starts the game.
namespace RunSetup {

// Installs a simulated clock at `start` as the game's clock: it moves only as a run steps its
// frames, and its local dates fall where the device's would at each moment (daylight saving
// included).
FakeClock& InstallSimulatedClock(DateTime start);
// The date of the save the installed folder holds (the backup's when the save does not read).
std::optional<DateTime> SavedDate();
// Where a run of `seconds` faster than real time starts, so that its saves are not dated ahead
// of the real clock: it ends at the real now, unless the save it continues is younger than the
// run is long; it then starts at the save's date (a date ahead of now counts as now, as the
// loader takes it).
DateTime HeadlessStart(double seconds, std::optional<DateTime> savedDate);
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
