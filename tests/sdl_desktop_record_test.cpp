// A session played in the real window (window-less drivers, real pacing, the fixed-step loop) and
// recorded with --record replays headless to the very same save, wall-clock keys included.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "app/script/ScriptFile.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/WallClock.h"
#include "screens/UIManager.h"
#include "sdl_desktop_game.h"
#include "sdl_desktop_script.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

using Quillmoor::Zarvok::UIManager;

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string,
// which the header check in the test then reports.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopRecordTest : public ::testing::Test {
protected:
    std::filesystem::path Store(const std::string& name) { return dir_.path() / (name + ".db"); }

    // The log is static so that it outlives the store, which is given it by reference.
    std::string SaveOf(const std::string& name) {
        static ConsoleLog log;
        return Quillmoor::Zarvok::DumpSaveAsJson(*OpenSqlitePreferences(Store(name).string(), log));
    }

    // Plays the recorded script headless on a fresh store `name`; the exit code of --script.
    int Replay(const std::filesystem::path& script, const std::string& name) {
        // The store factory holds a share of the log, so the log lives as long as the factory that
        // refers to it.
        auto log = std::make_shared<ConsoleLog>();
        const std::string path = Store(name).string();
        return Quillmoor::Zarvok::RunScriptFile(
            script.string(), {Quillmoor::Zarvok::MainSceneBuilder({}),
                              [path, log] { return OpenSqlitePreferences(path, *log); },
                              {}});
    }

    zarvok_test::TempDir dir_;
};

TEST_F(DesktopRecordTest, ASessionRecordedInTheWindowReplaysHeadlessToTheSameSave) {
    PreferWindowlessDrivers();
    DesktopOptions options;
    options.storePath = Store("window");
    options.record = dir_.path() / "session.script";
    // Replay passes no start time, seed or language of its own, so the recording has to carry all
    // three.
    options.startTime = ParseIsoLocalTime("2026-03-05T10:00:00");
    options.seed = 7;
    options.language = "English";
    options.onBack = [](Scene& scene) { Quillmoor::Zarvok::PressBack(scene); };
    // Paced by the real clock: the steps per drawn frame are what the machine gives.
    FrameScript script;
    // The drag puts one axe on another, and the script goes on only once CloseBtn can be found;
    // after ten seconds of game time it gives up instead.
    script.WaitFor("the board", BoardReady)
        .Click("BuyBtn")
        .Wait(0.3)
        .Click("BuyBtn")
        .Wait(0.4)
        .Drag(AxeOnMat(0), AxeOnMat(1))
        .WaitFor("the unlock window's close button",
                 [](Scene& scene) { return scene.Find("CloseBtn") != nullptr; })
        .Do([](Scene&, SDL_Renderer* renderer) { PushKey(renderer, SDLK_ESCAPE); })
        .WaitFor("the windows to close", [](Scene&) { return !UIManager::Get().blockTap(); })
        .Do([](Scene&, SDL_Renderer* renderer) {
            PushWindowEvent(renderer, SDL_WINDOWEVENT_MINIMIZED);
            // Script steps run on drawn frames, so the restore comes from an SDL timer outside the
            // script. Returning 0 makes the timer fire only once.
            SDL_AddTimer(
                250,
                [](Uint32, void* window) -> Uint32 {
                    PushWindowEvent(static_cast<SDL_Renderer*>(window), SDL_WINDOWEVENT_RESTORED);
                    return 0;
                },
                renderer);
        })
        .Wait(0.5);
    options.onFrame = [&script](Scene& scene, SDL_Renderer* renderer) {
        return script(scene, renderer);
    };
    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    // The hook also returns false when the script gives up, so the exit code alone does not show
    // that every step ran.
    ASSERT_EQ(script.failure(), "");

    const std::string recorded = ReadFile(options.record);
    EXPECT_TRUE(recorded.starts_with("# ")) << recorded;
    // Each needle opens with a newline and so matches only at the start of a line. The background
    // line is checked only up to "0." because the time away, about 0.25 s, varies from run to run.
    for (const char* line : {"\nstart-time 2026-03-05T10:00:00\n", "\nseed 7\n",
                             "\nlanguage English\n", "\ntouch-down ", "\ntouch-move ",
                             "\ntouch-up ", "\nback\n", "\nbackground 0.", "\nframes ", "\nquit\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << " in\n" << recorded;

    const std::string window = SaveOf("window");
    EXPECT_NE(window.find("\"lastUnlock\": 2"), std::string::npos) << window;
    ASSERT_EQ(Replay(options.record, "replay"), 0);
    EXPECT_EQ(SaveOf("replay"), window);

    // Without its time away the same inputs end at another wall-clock time: the comparison sees
    // the clock, not only the board.
    std::string withoutAbsence = recorded;
    const std::size_t at = withoutAbsence.rfind("\nbackground ");
    // The count takes in the line's own newline: in "a\nbackground 0.25\nquit", at is 1 and the
    // next newline is at 17, so 16 characters go from index 2 and "a\nquit" stays.
    withoutAbsence.erase(at + 1, withoutAbsence.find('\n', at + 1) - at);
    const auto edited = dir_.path() / "edited.script";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Replay reads it.
    std::ofstream(edited, std::ios::binary) << withoutAbsence;
    ASSERT_EQ(Replay(edited, "edited"), 0);
    EXPECT_NE(SaveOf("edited"), window);
}

}  // namespace
}  // namespace engine::sdl::test
