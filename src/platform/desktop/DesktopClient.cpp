/*
 * Puts the desktop game together and runs it. The session comes first, then the services, the
 * window, the scene with its start, the renderer and at last the loop, which is either the
 * caller's runLoop or DesktopLoop::Run. The options choose between stored and in-memory
 * preferences and between three kinds of clock. The scene gets plain pointers to services that
 * live in this function, so they are declared before it and destroyed after it.
 */
#include "platform/desktop/DesktopClient.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/RunningWallClock.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlDevice.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/InputRecorder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"

namespace engine::sdl {
namespace {

// The script file a recorded session is written to, with its header.
struct RecordingFile {
    // The header is written only if the file opened; the caller has to ask recorder.ok() before
    // going on.
    RecordingFile(const std::filesystem::path& path, double startTime, std::uint64_t seed,
                  const std::string& language)
        : file(path, std::ios::binary), recorder(file), start(startTime) {
        if (file) recorder.Header(startTime, seed, language);
    }
    // Closing writes out what is still buffered, so a late write error, such as a full disk, shows
    // up only in this result.
    bool Close() {
        file.close();
        return !file.fail();
    }
    // Has to stay above recorder: members are built in declaration order, and recorder is built on
    // this stream.
    std::ofstream file;
    InputRecorder recorder;
    double start;
};

}  // namespace

int RunDesktop(const DesktopOptions& options, const SceneBuilder& build) {
    SdlSession session;
    if (!session.hasDisplay()) {
        std::cerr << "zarvok: " << session.failure()
                  << "; run with --headless, or in a virtual display: xvfb-run -a "
                  << (options.programName.empty() ? "zarvok" : options.programName) << "\n";
        return 2;
    }
    if (!session.ok()) {
        std::cerr << "zarvok: " << session.failure() << "\n";
        return 1;
    }
    ConsoleLog log(options.verbose);
    Resources resources(
        options.assetsRoot.empty() ? Resources::FindDefaultRoot() : options.assetsRoot, log);
    std::unique_ptr<Preferences> prefs =
        options.storePath.empty()
            ? MakeMemoryPreferences()
            : OpenSqlitePreferences(options.storePath.string(), log, options.store);
    // Settled once here, so that the recording's header and the game's Random get the same seed,
    // also when it was drawn by chance.
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    const std::string language =
        options.language.empty() ? StandardDevice::LanguageFromEnvironment() : options.language;
    std::unique_ptr<WallClock> clock;
    std::optional<RecordingFile> record;
    // Tested before startTime, so a recorded session gets a virtual clock even when a start time
    // is given. The cast to VirtualWallClock further down relies on this.
    if (!options.record.empty()) {
        // Whole seconds: the script's start line holds no fraction.
        const double start = options.startTime.value_or(std::floor(SystemWallClock().Now()));
        record.emplace(options.record, start, seed, language);
        if (!record->recorder.ok()) {
            std::cerr << "zarvok: cannot write the recording to " << options.record.string()
                      << "\n";
            return 1;
        }
        clock = std::make_unique<VirtualWallClock>(start);
    } else if (options.startTime) {
        clock = std::make_unique<RunningWallClock>(*options.startTime);
    } else {
        clock = std::make_unique<SystemWallClock>();
    }
    Random random(seed);
    SdlAudio audio(resources, log);
    SdlDevice device(*prefs, random, language, log, options.openUrl);
    DesktopWindow window(options, resources, log);
    if (!window.ok()) return 1;

    Scene scene(Services{prefs.get(), clock.get(), &random, &log, &resources, &device, &audio});
    build(scene);
    scene.Start();
    SdlRenderer renderer(window.renderer(), resources, log);
    std::optional<Recording> recording;
    if (record)
        recording.emplace(
            Recording{static_cast<VirtualWallClock&>(*clock), record->start, record->recorder});
    DesktopLoop loop(scene, window, renderer, audio, options, log,
                     recording ? &*recording : nullptr);
    const int exitCode = options.runLoop ? options.runLoop(loop) : loop.Run();
    // The loop has to be over by now, since it still writes to the recorder while it finishes. A
    // failed write turns exit code 0 into 1 but leaves another failure's code as it is.
    if (record && !record->Close()) {
        std::cerr << "zarvok: the recording " << options.record.string() << " was not written\n";
        return exitCode == 0 ? 1 : exitCode;
    }
    return exitCode;
}

}  // namespace engine::sdl
