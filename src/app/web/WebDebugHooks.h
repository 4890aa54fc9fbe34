#pragma once

class GameWindow;
class World;

// Lets the browser test (and a curious developer in the console) find what a player would tap,
// by name, from the same layout the game draws and hit-tests with, and see what is shown, and read
// the frames' times. Read only: it never changes the game. The page wraps the functions as
// `quillbrook.where(name)`, `quillbrook.shown(path)` and `quillbrook.frameStats()`.
namespace WebDebugHooks {

// The world and window the hooks read from; before that they find nothing.
void Attach(World& world, const GameWindow& window);

} // namespace WebDebugHooks

extern "C" {
// Where a tap reaches the named button or scene object, as "x,y" in window (CSS) pixels of the
// canvas; empty when it is not shown or something covers its middle.
const char* qb_debug_where(const char* name);
// 1 when every object along the path ("Building 1/Scaffolding": an object, then children by
// name) exists and the last one is shown.
int qb_debug_shown(const char* path);
// Writes the frame statistics (when the page was opened with "?frame-stats") to their file now;
// 1 when written.
int qb_debug_write_frame_stats();
}
