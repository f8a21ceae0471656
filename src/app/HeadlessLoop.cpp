/*
 * Drives a headless game in short steps until its unscaled clock has moved on by the requested
 * seconds, counting moves and reporting minutes on the way.
 */
#include "app/HeadlessLoop.h"

#include <algorithm>

#include "app/AutoplayStrategy.h"
#include "platform/engine/HeadlessGame.h"

namespace Quillmoor::Zarvok {
namespace {
constexpr double kAutoplayThinkSeconds = 0.25;  // a quick but human pace of moves
}

HeadlessRunReport RunHeadlessFor(engine::HeadlessGame& game, double seconds,
                                 AutoplayStrategy* player,
                                 const std::function<void(double)>& everyMinute) {
    HeadlessRunReport report;
    const double start = game.scene().time().unscaledTime();
    double nextMinute = kProgressEverySeconds;
    while (report.gameSeconds < seconds) {
        // The last step is cut to what is left: with a player and 0.1 s to go, it is 0.1 and not
        // 0.25.
        const double step = player ? std::min(kAutoplayThinkSeconds, seconds - report.gameSeconds)
                                   : std::min(kProgressEverySeconds, seconds - report.gameSeconds);
        if (player && !player->Act().empty()) ++report.moves;
        game.Advance(step);
        // Read back from the game's clock rather than summed from the steps, so the report holds
        // the time that really passed.
        report.gameSeconds = game.scene().time().unscaledTime() - start;
        for (; report.gameSeconds >= nextMinute; nextMinute += kProgressEverySeconds)
            if (everyMinute) everyMinute(nextMinute);
    }
    return report;
}

}  // namespace Quillmoor::Zarvok
