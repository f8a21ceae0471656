#pragma once
// The game's frames driven by the browser: each animation frame of the page runs one turn of the
// loop, so the page keeps its event loop and nothing has to wait inside the game. While the page
// is hidden the frames stop; the hide and the show reach the game at once (its pause hooks save,
// as a phone app going to the background does), not on the next frame, which a hidden page never
// draws.
namespace engine::sdl {
class DesktopLoop;
}

namespace engine::web {

using sdl::DesktopLoop;

// Hands the loop to the browser and does not return to its caller: the page calls the frames from
// then on. The C++ stack below stays as it is, so the loop and what it uses live on.
int RunInBrowser(DesktopLoop& loop);

}  // namespace engine::web
