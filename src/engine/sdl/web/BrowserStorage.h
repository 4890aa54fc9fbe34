#pragma once

#include <string>

// The save folder on the browser's lasting storage: an IndexedDB-backed folder mounted at the
// data folder. What the browser kept is loaded once before the game starts; changes are copied
// back between frames, one copy at a time (a change during a copy asks for another after it).
// When the load failed nothing is ever copied back, so what the browser keeps is not replaced by
// a new game. Only in the browser build.
namespace BrowserStorage {

// Mounts the folder (creating it) and starts loading what the browser kept for it.
void Mount(const std::string& folder);
// The load has finished, with or without files.
bool Loaded();
// Asks for a copy of the folder to lasting storage; the next Flush makes it.
void RequestSync();
// Starts the asked-for copy unless one is running; the running one starts it when it ends.
// Called after each frame and when the page is hidden, never in the middle of a save.
void Flush();

} // namespace BrowserStorage
