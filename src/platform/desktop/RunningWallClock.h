#pragma once
// A wall clock that starts at a chosen moment and then runs at the pace of real time: the desktop
// game launched "on 5 March at 10:00" (--start-time) lives through the following minutes as a
// player would, while the device's own date is left out of it.
#include <chrono>

#include "platform/engine/WallClock.h"

namespace engine::sdl {

class RunningWallClock final : public WallClock {
public:
    explicit RunningWallClock(double start)
        : start_(start), launched_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return start_ +
               std::chrono::duration<double>(std::chrono::steady_clock::now() - launched_).count();
    }

private:
    double start_;
    std::chrono::steady_clock::time_point launched_;
};

}  // namespace engine::sdl
