/*
 * Builds the desktop program from its parts and runs it to the end, returning the process exit
 * code. The SDL session comes first, then the services, the window, the scene and the renderer,
 * and the frame loop borrows them until the game ends. A failed session or window returns before a
 * scene exists.
 */
#include "platform/sdl/DesktopClient.h"

#include <SDL2/SDL_filesystem.h>

#include <iostream>
#include <memory>
#include <random>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/RunningWallClock.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"

namespace engine::sdl {

// SDL creates the folder if needed and hands over a string that must be released with SDL_free.
// The path is empty on failure.
std::filesystem::path DesktopDataDirectory() {
    char* path = SDL_GetPrefPath("Quillmoor", "Zarvok");
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

int RunDesktop(const DesktopOptions& options, const SceneBuilder& build) {
    SdlSession session;
    // Tested before the general failure so that a missing display gets its own hint and exit code
    // 2.
    if (!session.hasDisplay()) {
        std::cerr << "zarvok: " << session.failure()
                  << "; run with --headless, or in a virtual display: xvfb-run zarvok\n";
        return 2;
    }
    if (!session.ok()) {
        std::cerr << "zarvok: " << session.failure() << "\n";
        return 1;
    }
    ConsoleLog log;
    Resources resources(
        options.assetsRoot.empty() ? Resources::FindDefaultRoot() : options.assetsRoot, log);
    std::unique_ptr<Preferences> prefs =
        options.storePath.empty() ? MakeMemoryPreferences()
                                  : OpenSqlitePreferences(options.storePath.string(), log);
    std::unique_ptr<WallClock> clock;
    if (options.startTime)
        clock = std::make_unique<RunningWallClock>(*options.startTime);
    else
        clock = std::make_unique<SystemWallClock>();
    // Without a given seed every run draws a fresh one; a fixed seed makes the generator's
    // sequence repeatable.
    Random random(options.seed.value_or(std::random_device{}()));
    SdlAudio audio(resources, log);
    SdlDevice device(
        *prefs, random,
        options.language.empty() ? StandardDevice::LanguageFromEnvironment() : options.language,
        log);
    DesktopWindow window(options, resources, log);
    if (!window.ok()) return 1;

    // The scene gets plain pointers and owns none of these services. They are declared before it,
    // so they are destroyed after it; keep that order.
    Scene scene(Services{prefs.get(), clock.get(), &random, &log, &resources, &device, &audio});
    build(scene);
    scene.Start();
    SdlRenderer renderer(window.renderer(), resources, log);
    return DesktopLoop(scene, window, renderer, audio, options, log).Run();
}

}  // namespace engine::sdl
