#include "engine/sdl/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// The page's own functions (web/index.html), when it has them.
// clang-format off
EM_JS(void, qb_page_first_frame, (), {
    if (Module.qbFirstFrame) Module.qbFirstFrame();
});

EM_JS(void, qb_page_show_end, (const char* text), {
    if (Module.qbShowEnd) Module.qbShowEnd(UTF8ToString(text));
});
// clang-format on

namespace BrowserPage {

namespace {

std::function<void()>& Frame() {
    static std::function<void()> frame;
    return frame;
}

std::function<void(bool)>& VisibilityChanged() {
    static std::function<void(bool)> changed;
    return changed;
}

void RunFrame(void*) {
    if (Frame()) {
        Frame()();
    }
}

EM_BOOL HandleVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // Straight from the event, not at the next frame: a hidden page gets no frames, and the save
    // must be made before the tab may be closed.
    if (VisibilityChanged()) {
        VisibilityChanged()(event->hidden == 0);
    }
    return EM_FALSE;
}

} // namespace

void RunFrames(std::function<void()> frame) {
    Frame() = std::move(frame);
    // Zero frames a second: at the display's pace (requestAnimationFrame). No simulated endless
    // loop, so the caller returns and its objects on the heap live on.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, EM_FALSE);
}

void StopFrames() {
    emscripten_cancel_main_loop();
}

void OnVisibility(std::function<void(bool visible)> changed) {
    VisibilityChanged() = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, HandleVisibility);
}

void FirstFrameDrawn() {
    qb_page_first_frame();
}

void ShowEnd(const std::string& message) {
    qb_page_show_end(message.c_str());
}

} // namespace BrowserPage
