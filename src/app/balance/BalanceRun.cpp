/*
 * Plays a profile's sessions day after day in headless games and collects progress samples in play
 * order. Each session gets a fresh game; the saved preference entries and the running counters are
 * what one session passes to the next. Sample reads the managers through their singletons, so it
 * is called during the run, while that session's game exists.
 */
#include "app/balance/BalanceRun.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/AutoplayStrategy.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "app/StandInScene.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/store/PreferenceEntries.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr double kDay = 24 * 3600;

// wallSeconds includes the time the game is closed between sessions; playedSeconds counts play
// alone.
ProgressSample Sample(int day, int session, double wallSeconds, double playedSeconds) {
    ProgressSample sample;
    sample.day = day;
    sample.session = session;
    sample.wallHours = wallSeconds / 3600;
    sample.playedHours = playedSeconds / 3600;
    const GameDataManager& data = GameDataManager::Get();
    sample.coins = data.coins;
    sample.totalCoins = data.total_coins;
    sample.rubies = data.rubies;
    sample.bestAxe = data.lastUnlock;
    sample.playerLevel = data.playerLevel;
    sample.mats = data.matCount;
    sample.earningPerSecond = AxeMatsManager::Get().GetEarnNum() * data.CoinRatio();
    return sample;
}

}  // namespace

std::vector<ProgressSample> RunBalance(const BalanceRunOptions& options) {
    std::vector<ProgressSample> samples;
    // Empty for the first session, so the run begins on a store without entries.
    std::vector<engine::Preferences::Entry> save;
    double played = 0;
    // Not reset between days, since it also feeds the launch seed: with seed 1, sessions 0 and 1
    // get 1000003 and 1000004.
    int session = 0;
    for (int day = 0; day < options.days; ++day) {
        if (options.onDay) options.onDay(day + 1);
        for (const PlaySession& planned : options.profile.day) {
            // Taken from the plan, not from where the last session ended: day 1 at hour 8 is 86400
            // + 28800 = 115200 seconds after the first start.
            const double start = kBalanceFirstDay + day * kDay + planned.startHour * 3600;
            engine::HeadlessOptions launch;
            launch.startTime = start;
            // Each session draws its own numbers, the same ones on every run of this seed.
            launch.seed = options.seed * 1000003 + static_cast<std::uint64_t>(session);
            launch.onBack = PressBack;
            launch.recordSounds = false;
            engine::HeadlessGame game(StandInSceneBuilder(StandIns::Headless),
                                      engine::MemoryPreferencesHolding(save), launch);
            // Declared after the game it plays, so it is destroyed first.
            const auto player = MakeAutoplay("player", game);
            const double sessionStart = played;
            RunHeadlessFor(game, planned.minutes * 60, player.get(), [&](double gameSeconds) {
                samples.push_back(Sample(day, session, start - kBalanceFirstDay + gameSeconds,
                                         sessionStart + gameSeconds));
            });
            played = sessionStart + planned.minutes * 60;
            // Quitting comes before the entries are read, so that whatever it writes reaches the
            // next session.
            game.Quit();
            save = game.prefs().AllEntries();
            ++session;
        }
    }
    return samples;
}

std::string SampleAsJsonLine(const ProgressSample& sample, const std::string& profile,
                             std::uint64_t seed) {
    // Pairs that each begin with a string make this a JSON object, not an array.
    const nlohmann::json line{
        {"profile", profile},
        {"seed", seed},
        {"day", sample.day},
        {"session", sample.session},
        {"wall_hours", sample.wallHours},
        {"played_hours", sample.playedHours},
        {"coins", sample.coins},
        {"total_coins", sample.totalCoins},
        {"earning_per_second", sample.earningPerSecond},
        {"rubies", sample.rubies},
        {"best_axe", sample.bestAxe},
        {"player_level", sample.playerLevel},
        {"mats", sample.mats},
    };
    // Without an indent argument, dump keeps everything on one line; it throws if the profile name
    // is not valid UTF-8.
    return line.dump();
}

}  // namespace Quillmoor::Zarvok
