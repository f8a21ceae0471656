// zarvok: the game's executable. Flags: see --help.
#include <deque>
#include <iostream>

#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/HeadlessRunner.h"
#include "app/InstallationCheck.h"
#include "app/LaunchLanguage.h"
#include "app/MainScene.h"
#include "app/StandInScene.h"

#ifdef ZARVOK_HAVE_SDL
#include "platform/desktop/DesktopClient.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/ErrorMessageBox.h"
#include "platform/desktop/SceneShot.h"
#include "platform/desktop/SdlClipboard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/store/DataFolderLock.h"
#include "shell/LoadingManager.h"
#endif

namespace Quillmoor::Zarvok {
namespace {

#ifdef ZARVOK_HAVE_SDL
int RunDesktopClient(const CommandLine& commandLine, std::shared_ptr<const EconomyTables> tables) {
    engine::sdl::DesktopOptions options;
    const auto window = engine::sdl::ParseWindowSize(commandLine.window);
    if (!window) {
        std::cerr << "--window: expected WIDTHxHEIGHT like 540x960, each side 64 to 16384, got \""
                  << commandLine.window << "\"\n";
        return 2;
    }
    options.window = *window;
    options.fullscreen = commandLine.fullscreen;
    const std::filesystem::path dataDir = DataDirectoryFor(commandLine.dataDir);
    std::optional<engine::DataFolderLock> lock;
    std::optional<engine::JsonLinesAnalytics> analytics;  // events stay in the data folder
    if (dataDir.empty()) {
        std::cerr
            << "zarvok: no per-user data folder (no home folder?); this game will not be saved\n";
    } else {
        if (auto exitCode = ClaimDataDirectory(dataDir, lock)) return *exitCode;
        options.storePath = SaveDatabasePath(dataDir);
        options.store = GameStoreOptions(dataDir);
        analytics.emplace(dataDir);
    }
    options.seed = commandLine.seed;
    options.startTime = commandLine.startTime;
    options.seconds = commandLine.seconds;
    options.frames = commandLine.frames;
    options.screenshot = commandLine.screenshot;
    options.record = commandLine.record;
    options.verbose = commandLine.verbose;
    options.programName = commandLine.program;
    options.language = commandLine.language;
    options.onBack = [](engine::Scene& scene) { PressBack(scene); };
    options.onFrame =
        [presses = std::deque<std::string>(commandLine.presses.begin(), commandLine.presses.end())](
            engine::Scene& scene, SDL_Renderer*) mutable {
            // As for a player, nothing is pressed under the loading screen: the save is not
            // loaded yet and the windows are not filled.
            const auto& loading = Plus::LoadingManager::Get();
            if (loading.IsShowing()) return true;
            if (!presses.empty())
                if (engine::Button* button =
                        engine::FindActiveButtonByOperation(scene, presses.front(), true);
                    button && button->Press())
                    presses.pop_front();
            return true;
        };
    engine::sdl::DesktopReminders reminders(engine::sdl::ReminderTimers::Find(
        engine::sdl::ReminderTimers::UnitPrefixFor(dataDir.empty() ? "-" : dataDir)));
    engine::OutsideServices outside{.notifications = &reminders};
    if (analytics) outside.analytics = &*analytics;
    // House videos, the in-game consent form, the browser and the pictures folder and clipboard
    // stand in for the phone's outside services.
    const auto build =
        StandInSceneBuilder(StandIns::Desktop, engine::sdl::SetClipboardText, outside, tables);
    // The flag's language is the player's choice from this run on, whatever the save chose.
    const int exitCode = engine::sdl::RunDesktop(
        options, ChoosingLanguage(commandLine.language, [&reminders, &build](engine::Scene& scene) {
            reminders.Attach(scene);
            build(scene);
        }));
    engine::ConsoleLog log;
    reminders.HandOver(log);  // the reminders the quit scheduled outlive the game
    return exitCode;
}
#endif

// On stderr always; in a window too where a player starts the game without a terminal.
int ReportInstallationFault(const CommandLine& commandLine, const std::string& message) {
    std::cerr << "zarvok: " << message << "\n";
#ifdef ZARVOK_HAVE_SDL
    if (commandLine.mode == RunMode::Desktop) engine::sdl::ShowErrorMessageBox("Zarvok", message);
#else
    (void)commandLine;
#endif
    // The exit code is the same whether or not a window was shown.
    return kInstallationFaultExitCode;
}

}  // namespace
}  // namespace Quillmoor::Zarvok

int main(int argc, char** argv) {
    using namespace Quillmoor::Zarvok;
    CommandLine commandLine;
    if (auto exitCode = ParseCommandLine(argc, argv, commandLine)) return *exitCode;
    std::shared_ptr<const EconomyTables> tables;  // read once, for the check and the game
    if (auto fault = FindInstallationFault(commandLine, tables))
        return ReportInstallationFault(commandLine, *fault);
    switch (commandLine.mode) {
        case RunMode::PrintSave:
            return PrintSave(commandLine);
        case RunMode::ExportSave:
            return ExportSave(commandLine);
        case RunMode::ImportSave:
            return ImportSave(commandLine);
        case RunMode::Headless:
#ifdef ZARVOK_HAVE_SDL
            return RunHeadless(
                commandLine,
                [](const engine::Scene& scene, const std::string& file, std::string& error) {
                    return engine::sdl::SaveSceneShot(scene, file, error);
                },
                tables);
#else
            return RunHeadless(commandLine, {}, tables);
#endif
        case RunMode::Desktop:
            break;
    }
#ifdef ZARVOK_HAVE_SDL
    return RunDesktopClient(commandLine, std::move(tables));
#else
    std::cerr
        << "zarvok: built without the desktop client (SDL2 was missing); run with --headless\n";
    return 2;
#endif
}
