#include "app/HeadlessRunner.h"

#include <cstdio>
#include <iostream>
#include <random>

#include "app/Autoplay.h"
#include "app/DataDirectory.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "app/SaveImport.h"
#include "app/script/ScriptFile.h"
#include "board/AxeMatsManager.h"
#include "platform/HeadlessGame.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr double kDefaultHeadlessSeconds = 10;

std::filesystem::path DataDirOf(const CommandLine& commandLine) {
    return commandLine.dataDir.empty() ? DefaultDataDirectory()
                                       : std::filesystem::path(commandLine.dataDir);
}

std::unique_ptr<engine::Preferences> OpenStore(const CommandLine& commandLine, engine::Log& log) {
    return engine::OpenSqlitePreferences(SaveDatabasePath(DataDirOf(commandLine)).string(), log);
}

void PrintProgress(double gameSeconds) {
    const auto& data = *GameDataManager::instance;
    const double rate =
        AxeMatsManager::instance ? AxeMatsManager::instance->GetEarnNum() * data.CoinRatio() : 0;
    std::printf("t=%.0fs coins=%.0f rate=%.1f lastUnlock=%d mats=%d\n", gameSeconds,
                data.GetCoinsNum(), rate, data.lastUnlock, data.matCount);
}

}  // namespace

int RunHeadless(const CommandLine& commandLine) {
    engine::ConsoleLog storeLog;
    engine::HeadlessOptions options;
    options.onBack = PressBack;
    options.startTime = commandLine.startTime.value_or(engine::SystemWallClock().Now());
    options.seed = commandLine.seed.value_or(std::random_device{}());
    if (!commandLine.script.empty()) {  // its report is its failures, not the game's log
        auto log = std::make_shared<engine::ConsoleLog>();
        return RunScriptFile(
            commandLine.script,
            {MainSceneBuilder({}), [commandLine, log] { return OpenStore(commandLine, *log); },
             options});
    }
    options.echoLog = true;
    const double seconds = commandLine.seconds > 0 ? commandLine.seconds : kDefaultHeadlessSeconds;
    const auto database = SaveDatabasePath(DataDirOf(commandLine));
    std::cout << "Save: " << database.string() << std::endl;

    engine::HeadlessGame game(MainSceneBuilder({}), OpenStore(commandLine, storeLog), options);
    Autoplay player(game);
    const HeadlessRunReport report =
        RunHeadlessFor(game, seconds, commandLine.autoplay ? &player : nullptr, PrintProgress);
    game.Quit();
    std::printf("Done: %.0f s of game time, %d moves, %zu objects in the scene.\n",
                report.gameSeconds, report.moves, game.scene().ObjectCount());
    PrintProgress(report.gameSeconds);
    std::cout << DumpSaveAsJson(game.prefs()) << "\n";
    return 0;
}

int PrintSave(const CommandLine& commandLine) {
    engine::ConsoleLog log;
    auto prefs = OpenStore(commandLine, log);
    std::cout << DumpSaveAsJson(*prefs) << "\n";
    return 0;
}

int ExportSave(const CommandLine& commandLine) {
    const auto database = SaveDatabasePath(DataDirOf(commandLine));
    if (!std::filesystem::exists(database)) {
        std::cerr << "zarvok: there is no save at " << database.string() << "; nothing exported\n";
        return 1;
    }
    engine::ConsoleLog log;
    auto prefs = OpenStore(commandLine, log);
    if (auto why = WriteSaveJsonFile(commandLine.saveFile, *prefs); !why.empty()) {
        std::cerr << "zarvok: " << why << "\n";
        return 1;
    }
    std::cout << "Exported " << database.string() << " to " << commandLine.saveFile << "\n";
    return 0;
}

int ImportSave(const CommandLine& commandLine) {
    engine::ConsoleLog log;
    return ImportSaveFile(commandLine.saveFile, DataDirOf(commandLine),
                          engine::SystemWallClock().Now(), log);
}

}  // namespace Quillmoor::Zarvok
