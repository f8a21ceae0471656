#pragma once
// Writes what a player does in the window as a script that the headless game replays step for
// step: a header with the launch (start time, seed, language), then the frames run between
// inputs ("frames N"), the pointer in the scene's screen pixels ("touch-down X Y", "touch-move",
// "touch-up", "touch-cancel"), the back key ("back"), time away ("background S") and the quit.
// Coordinates and seconds are written so that reading them back gives the very same float and the
// same ticks.
#include <cstdint>
#include <ostream>
#include <string>

#include "GameTime.h"
#include "Vec.h"

namespace engine {

class InputRecorder {
public:
    enum class Pointer { Down, Move, Up, Cancel };

    explicit InputRecorder(std::ostream& out) : out_(out) {}
    void Header(double startTime, std::uint64_t seed, const std::string& language);
    void FrameRan() { ++framesPending_; }
    void PointerAt(Pointer kind, Vec2 screen);
    void Back();
    void Background(Ticks away);
    void Quit();
    bool ok() const { return static_cast<bool>(out_); }

private:
    void WriteFrames();
    std::ostream& out_;
    std::int64_t framesPending_ = 0;
};

}  // namespace engine
