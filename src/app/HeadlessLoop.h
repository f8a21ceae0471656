#pragma once
// Runs the headless game for a stretch of game time, letting the autoplay player (when there is
// one) make a move every quarter second, and reporting each full minute as it passes. The
// command line and the autoplay benchmark share it.
#include <functional>

namespace engine {
class HeadlessGame;
}

namespace Quillmoor::Zarvok {

class AutoplayStrategy;

struct HeadlessRunReport {
    double gameSeconds = 0;  // unscaled game time run
    int moves = 0;           // moves the player made
};

inline constexpr double kProgressEverySeconds = 60;

HeadlessRunReport RunHeadlessFor(engine::HeadlessGame& game, double seconds,
                                 AutoplayStrategy* player,
                                 const std::function<void(double gameSeconds)>& everyMinute = {});

}  // namespace Quillmoor::Zarvok
