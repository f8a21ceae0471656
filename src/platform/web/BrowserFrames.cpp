#include "platform/web/BrowserFrames.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/desktop/DesktopLoop.h"

namespace engine::web {
namespace {

using sdl::DesktopLoop;

void RunFrame(void* loop) {
    if (static_cast<DesktopLoop*>(loop)->Frame() == DesktopLoop::FrameResult::Ended)
        emscripten_cancel_main_loop();
}

// SDL queues the window's hidden and shown events from the same page event, in a listener it
// registered before this one; reading them now pauses or resumes the game while the page changes.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    if (static_cast<DesktopLoop*>(loop)->HandlePendingEvents() == DesktopLoop::FrameResult::Ended) {
        emscripten_cancel_main_loop();
        return EM_FALSE;
    }
    if (event->hidden)
        emscripten_pause_main_loop();
    else
        emscripten_resume_main_loop();
    return EM_FALSE;
}

}  // namespace

int RunInBrowser(DesktopLoop& loop) {
    loop.Begin();
    emscripten_set_visibilitychange_callback(&loop, EM_FALSE, OnVisibilityChange);
    // 0 frames a second: the page's own animation frame paces the game. The last argument never
    // returns here (Emscripten leaves main by an exception that unwinds no C++ frame).
    emscripten_set_main_loop_arg(RunFrame, &loop, 0, EM_TRUE);
    return 0;
}

}  // namespace engine::web
