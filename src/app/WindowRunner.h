#pragma once

class GameSession;
struct CommandLineOptions;

// The game with pictures: in its window on the real clock, or drawn once offscreen into a PNG
// file after some simulated time (no display needed). Both return the process exit code.
int RunWindow(const CommandLineOptions& options);
int RunScreenshot(const CommandLineOptions& options);
// The platform services of a game shown in a window (the store sheet, the advert overlay,
// addresses opened in the browser); before the session starts.
void InstallWindowServices(GameSession& session);
// While the window sleeps unseen: a save still being written is taken in as it finishes, and
// the interface hears of it (a failure's notice). True when a save finished since the last call.
bool TakeInFinishedSave(GameSession& session);
