#include "app/HeadlessRunner.h"

#include <cstdio>
#include <iostream>
#include <random>

#include "app/Autoplay.h"
#include "app/DataDirectory.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "board/AxeMatsManager.h"
#include "platform/HeadlessGame.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr double kDefaultHeadlessSeconds = 10;
constexpr double kProgressEverySeconds = 60;
constexpr double kAutoplayThinkSeconds = 0.25;  // a quick but human pace of moves

std::filesystem::path DataDirOf(const CommandLine& commandLine) {
    return commandLine.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(commandLine.dataDir);
}

std::unique_ptr<engine::Preferences> OpenStore(const CommandLine& commandLine, engine::Log& log) {
    return engine::OpenSqlitePreferences(SaveDatabasePath(DataDirOf(commandLine)).string(), log);
}

void PrintProgress(double gameSeconds) {
    const auto& data = *GameDataManager::instance;
    const double rate = AxeMatsManager::instance ? AxeMatsManager::instance->GetEarnNum() * data.CoinRatio() : 0;
    std::printf("t=%.0fs coins=%.0f rate=%.1f lastUnlock=%d mats=%d\n", gameSeconds, data.GetCoinsNum(), rate,
                data.lastUnlock, data.matCount);
}

}  // namespace

int RunHeadless(const CommandLine& commandLine) {
    engine::ConsoleLog storeLog;
    engine::HeadlessOptions options;
    options.startTime = commandLine.startTime.value_or(engine::SystemWallClock().Now());
    options.seed = commandLine.seed.value_or(std::random_device{}());
    options.echoLog = true;
    const double seconds = commandLine.seconds > 0 ? commandLine.seconds : kDefaultHeadlessSeconds;
    const auto database = SaveDatabasePath(DataDirOf(commandLine));

    engine::HeadlessGame game(BuildMainScene, OpenStore(commandLine, storeLog), options);
    std::cout << "Save: " << database.string() << "\n";
    Autoplay player(game);
    int moves = 0;
    double elapsed = 0, nextProgress = kProgressEverySeconds;
    while (elapsed < seconds) {
        const double step = commandLine.autoplay ? std::min(kAutoplayThinkSeconds, seconds - elapsed) : seconds - elapsed;
        const double before = game.scene().time().time();
        if (commandLine.autoplay && !player.Act().empty()) ++moves;
        game.Advance(step);
        elapsed += game.scene().time().time() - before;
        while (elapsed >= nextProgress) {
            PrintProgress(nextProgress);
            nextProgress += kProgressEverySeconds;
        }
    }
    game.Quit();
    std::printf("Done: %.0f s of game time, %d moves, %zu objects in the scene.\n", elapsed, moves,
                game.scene().ObjectCount());
    PrintProgress(elapsed);
    std::cout << DumpSaveAsJson(game.prefs()) << "\n";
    return 0;
}

int PrintSave(const CommandLine& commandLine) {
    engine::ConsoleLog log;
    auto prefs = OpenStore(commandLine, log);
    std::cout << DumpSaveAsJson(*prefs) << "\n";
    return 0;
}

}  // namespace Quillmoor::Zarvok
