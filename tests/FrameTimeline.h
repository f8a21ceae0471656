#pragma once
// What a scene shows over time, as a test sees it frame by frame: each change of a described state
// with the frame (of 1/60 s, counted from now) it first shows in. A timeline of an animation pins
// when every step of it happens.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessGame.h"

namespace Quillmoor::Zarvok::test {

using Timeline = std::vector<std::pair<int, std::string>>;

inline Timeline TimelineOf(engine::HeadlessGame& game, double seconds,
                           const std::function<std::string()>& state) {
    Timeline seen;
    for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
        const std::string now = state();
        if (seen.empty() || seen.back().second != now) seen.emplace_back(frame, now);
        game.RunFrames(1);
    }
    return seen;
}

}  // namespace Quillmoor::Zarvok::test
