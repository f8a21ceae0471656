/*
 * Turns input events into script lines. FrameRan only counts, and each event first writes the
 * count through WriteFrames, so the script keeps the number of frames between two inputs. Header
 * has to be called before the first event for the launch lines to come first.
 */
#include "platform/engine/InputRecorder.h"

#include <cinttypes>
#include <cstdio>

#include "platform/engine/WallClock.h"

namespace engine {

void InputRecorder::Header(double startTime, std::uint64_t seed, const std::string& language) {
    out_ << "# Recorded in the window; replay with zarvok --headless --script FILE\n"
         << "start-time " << FormatIsoLocalTime(startTime) << "\n"
         << "seed " << seed << "\n"
         << "language " << language << "\n";
}

void InputRecorder::PointerAt(Pointer kind, Vec2 screen) {
    WriteFrames();
    const char* verb = kind == Pointer::Down   ? "touch-down"
                       : kind == Pointer::Move ? "touch-move"
                       : kind == Pointer::Up   ? "touch-up"
                                               : "touch-cancel";
    // The longest verb with two such numbers needs fewer than 50 characters.
    char line[96];
    // Nine significant digits read back as the same float.
    std::snprintf(line, sizeof line, "%s %.9g %.9g\n", verb, static_cast<double>(screen.x),
                  static_cast<double>(screen.y));
    out_ << line;
}

void InputRecorder::Back() {
    WriteFrames();
    out_ << "back\n";
}

void InputRecorder::Background(Ticks away) {
    WriteFrames();
    // The fraction is padded to six digits: 2000005 ticks give "2.000005", not "2.5".
    char line[64];
    // Whole ticks: the replay reads back the same number of them.
    std::snprintf(line, sizeof line, "background %" PRId64 ".%06" PRId64 "\n",
                  away / kTicksPerSecond, away % kTicksPerSecond);
    out_ << line;
}

void InputRecorder::Quit() {
    WriteFrames();
    out_ << "quit\n";
    out_.flush();
}

void InputRecorder::WriteFrames() {
    // Two inputs within one frame get no "frames" line between them.
    if (framesPending_ > 0) out_ << "frames " << framesPending_ << "\n";
    framesPending_ = 0;
}

}  // namespace engine
