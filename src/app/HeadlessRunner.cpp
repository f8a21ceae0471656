#include "app/HeadlessRunner.h"

#include <iostream>
#include <random>

#include "app/DataDirectory.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "platform/HeadlessGame.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr double kDefaultHeadlessSeconds = 10;

std::filesystem::path DataDirOf(const CommandLine& commandLine) {
    return commandLine.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(commandLine.dataDir);
}

std::unique_ptr<engine::Preferences> OpenStore(const CommandLine& commandLine, engine::Log& log) {
    return engine::OpenSqlitePreferences(SaveDatabasePath(DataDirOf(commandLine)).string(), log);
}

}  // namespace

int RunHeadless(const CommandLine& commandLine) {
    engine::ConsoleLog storeLog;
    engine::HeadlessOptions options;
    options.startTime = commandLine.startTime.value_or(engine::SystemWallClock().Now());
    options.seed = commandLine.seed.value_or(std::random_device{}());
    options.echoLog = true;
    const double seconds = commandLine.seconds > 0 ? commandLine.seconds : kDefaultHeadlessSeconds;

    engine::HeadlessGame game(BuildMainScene, OpenStore(commandLine, storeLog), options);
    std::cout << "Loaded save from " << SaveDatabasePath(DataDirOf(commandLine)).string() << "\n";
    game.Advance(seconds);
    game.Quit();
    std::cout << "Saved after " << seconds << " s of game time:\n" << DumpSaveAsJson(game.prefs()) << "\n";
    return 0;
}

int PrintSave(const CommandLine& commandLine) {
    engine::ConsoleLog log;
    auto prefs = OpenStore(commandLine, log);
    std::cout << DumpSaveAsJson(*prefs) << "\n";
    return 0;
}

}  // namespace Quillmoor::Zarvok
