#pragma once

#include <functional>
#include <string>

// The page the browser build runs in: its frame loop, its visibility and the few things the page
// shows around the canvas (the loading text, a closing word). Only in the browser build.
namespace BrowserPage {

// Calls `frame` once per display frame from the browser's own loop and returns at once: the page
// must not be blocked, so the caller's work ends here and the frames carry on.
void RunFrames(std::function<void()> frame);
void StopFrames();
// Calls back when the page is hidden (false: the tab left, the phone locked) or shown again.
void OnVisibility(std::function<void(bool visible)> changed);
// The first frame is on the screen: the page takes its loading text away and notes when.
void FirstFrameDrawn();
// The game ended (it could not start, or it was closed): the page says so over the canvas.
void ShowEnd(const std::string& message);

} // namespace BrowserPage
