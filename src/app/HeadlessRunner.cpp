/*
 * Carries out the modes that need no window: playing, printing, exporting and importing a save.
 * Each one first resolves the data folder and stops with an exit code if there is none. Playing
 * and importing also claim the folder, while printing and exporting go without a lock. A played
 * run either hands a script to the script runner or advances a game for a stretch of time, then
 * quits it and prints the resulting save.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <random>

#include "app/AutoplayStrategy.h"
#include "app/DataDirectory.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "app/SaveImport.h"
#include "app/StandInScene.h"
#include "app/script/ScriptFile.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/store/DataFolderLock.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

// Used when --seconds is absent, zero or negative.
constexpr double kDefaultHeadlessSeconds = 10;

// Tells a missing folder apart from a failed or damaged save, which gives 1.
constexpr int kNoDataFolderExitCode = 2;
constexpr int kDamagedSaveExitCode = 1;

// The data folder, or an exit code when there is none.
std::optional<int> FindDataFolder(const CommandLine& commandLine, std::filesystem::path& dataDir) {
    dataDir = DataDirectoryFor(commandLine.dataDir);
    if (!dataDir.empty()) return std::nullopt;
    std::cerr << "zarvok: no per-user data folder (no home folder); give one with --data-dir\n";
    return kNoDataFolderExitCode;
}

// Reads the game's managers through their global accessors, so it may be called only while a game
// exists. The rate is the board's earnings multiplied by the current coin ratio.
void PrintProgress(double gameSeconds) {
    const auto& data = GameDataManager::Get();
    const double rate = AxeMatsManager::Get().GetEarnNum() * data.CoinRatio();
    std::printf("t=%.0fs coins=%.0f rate=%.1f lastUnlock=%d mats=%d\n", gameSeconds,
                data.GetCoinsNum(), rate, data.lastUnlock, data.matCount);
}

}  // namespace

int RunHeadless(const CommandLine& commandLine, ScenePicture takePicture,
                std::shared_ptr<const EconomyTables> tables) {
    // Declared before the game, and so destroyed after it: the store opened below is handed this
    // log by reference.
    engine::ConsoleLog storeLog;
    engine::HeadlessOptions options;
    options.onBack = PressBack;
    options.startTime = commandLine.startTime.value_or(engine::SystemWallClock().Now());
    // Without --seed each run draws a new one; giving both --seed and --start-time style values
    // fixes these two inputs of a run.
    options.seed = commandLine.seed.value_or(std::random_device{}());
    if (!commandLine.language.empty()) options.language = commandLine.language;
    std::filesystem::path dataDir;
    if (auto exitCode = FindDataFolder(commandLine, dataDir)) return *exitCode;
    // Lives to the end of the function, so the folder stays claimed during a script as well as a
    // timed run. It is declared ahead of the game and therefore outlasts it.
    std::optional<engine::DataFolderLock> lock;
    if (auto exitCode = ClaimDataDirectory(dataDir, lock)) return *exitCode;
    const auto database = SaveDatabasePath(dataDir);
    // Created only after the claim, since it works in the same folder. The scene builder receives
    // its address, so it must outlive the game.
    engine::JsonLinesAnalytics analytics(dataDir);  // events stay in the data folder
    const engine::OutsideServices outside{.analytics = &analytics};
    // A script decides its own length, so this branch returns before --seconds and --autoplay are
    // looked at. The script runner's result becomes the exit code.
    if (!commandLine.script.empty()) {  // its report is its failures, not the game's log
        auto log = std::make_shared<engine::ConsoleLog>();
        return RunScriptFile(
            commandLine.script,
            {StandInSceneBuilder(StandIns::Headless, {}, outside, tables),
             [database, log] { return engine::OpenSqlitePreferences(database.string(), *log); },
             options, std::move(takePicture)});
    }
    options.echoLog = true;
    options.echoDebugLog = commandLine.verbose;
    options.recordSounds = false;
    const double seconds = commandLine.seconds > 0 ? commandLine.seconds : kDefaultHeadlessSeconds;
    std::cout << "Save: " << database.string() << std::endl;

    // The scene builder and the opened store are handed over together with the options, so every
    // option has to be set above this point.
    engine::HeadlessGame game(
        StandInSceneBuilder(StandIns::Headless, {}, outside, tables),
        engine::OpenSqlitePreferences(database.string(), storeLog, GameStoreOptions(dataDir)),
        options);
    // The strategy is made for this very game and declared after it, so it is destroyed first.
    const auto player = MakeAutoplay(commandLine.autoplay, game);
    const HeadlessRunReport report = RunHeadlessFor(game, seconds, player.get(), PrintProgress);
    // Quit comes before the final dump, so that the dump also shows whatever quitting writes to
    // the preferences. The game object itself still exists, which the lines below rely on.
    game.Quit();
    std::printf("Done: %.0f s of game time, %d moves, %zu objects in the scene.\n",
                report.gameSeconds, report.moves, game.scene().ObjectCount());
    PrintProgress(report.gameSeconds);
    std::cout << DumpSaveAsJson(game.prefs()) << "\n";
    return 0;
}

// Only reads: no lock (a running game may be looked at), no folder or file made, nothing moved.
int PrintSave(const CommandLine& commandLine) {
    std::filesystem::path dataDir;
    if (auto exitCode = FindDataFolder(commandLine, dataDir)) return *exitCode;
    const std::filesystem::path database = SaveDatabasePath(dataDir);
    std::error_code error;
    // The overload with an error code does not throw: a folder that cannot be examined counts as
    // having no save.
    if (!std::filesystem::exists(database, error)) {
        std::cerr << "zarvok: nothing saved yet in \"" << dataDir.string() << "\"\n";
        // An empty JSON object keeps standard output parseable when there is no save; the
        // explanation goes to standard error.
        std::cout << "{}\n";
        return 0;
    }
    engine::ConsoleLog log;
    const engine::StoreReading reading = engine::ReadSqlitePreferences(database.string(), log);
    // The keys that could be read are printed even from a damaged save; the problem and the exit
    // code follow separately.
    std::cout << DumpSaveAsJson(*reading.keys) << "\n";
    if (!reading.problem.empty()) std::cerr << "zarvok: " << reading.problem << "\n";
    return reading.damaged ? kDamagedSaveExitCode : 0;
}

// Only reads, as --print-save does.
int ExportSave(const CommandLine& commandLine) {
    std::filesystem::path dataDir;
    if (auto exitCode = FindDataFolder(commandLine, dataDir)) return *exitCode;
    const auto database = SaveDatabasePath(dataDir);
    if (!std::filesystem::exists(database)) {
        std::cerr << "zarvok: there is no save at " << database.string() << "; nothing exported\n";
        return 1;
    }
    engine::ConsoleLog log;
    const engine::StoreReading reading = engine::ReadSqlitePreferences(database.string(), log);
    // Stricter than printing: a damaged save ends here before the target file is touched, so a
    // partial export never replaces a good one.
    if (reading.damaged) {
        std::cerr << "zarvok: " << reading.problem << "; nothing exported\n";
        return 1;
    }
    // An empty string means the file was written; otherwise it holds the reason.
    if (auto why = WriteSaveJsonFile(commandLine.saveFile, *reading.keys); !why.empty()) {
        std::cerr << "zarvok: " << why << "\n";
        return 1;
    }
    std::cout << "Exported " << database.string() << " to " << commandLine.saveFile << "\n";
    return 0;
}

// Replaces the save, so like a game it needs the folder to itself.
int ImportSave(const CommandLine& commandLine) {
    std::filesystem::path dataDir;
    if (auto exitCode = FindDataFolder(commandLine, dataDir)) return *exitCode;
    // Held until the import has returned, so no game that claims the folder can start while the
    // save is being replaced.
    std::optional<engine::DataFolderLock> lock;
    if (auto exitCode = ClaimDataDirectory(dataDir, lock)) return *exitCode;
    engine::ConsoleLog log;
    const auto outcome =
        ImportSaveFile(commandLine.saveFile, dataDir, engine::SystemWallClock().Now(), log);
    // Every outcome other than Imported ends in 1.
    return outcome == ImportOutcome::Imported ? 0 : 1;
}

}  // namespace Quillmoor::Zarvok
