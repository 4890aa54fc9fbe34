#pragma once

struct CommandLineOptions;

// The game in a browser page: the save folder on the browser's storage, loaded before the game
// starts; then the window's frames driven by the browser, the page's visibility as the game's
// focus, and each change of the folder copied back to the browser's storage after the frame.
// Returns at once (0) and the page plays on.
int RunInBrowser(const CommandLineOptions& options);
