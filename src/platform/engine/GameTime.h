#pragma once
// Game time in integer ticks (microseconds), so that sixty frames of 1/60 s add up to exactly
// one second and a wait never ends a frame late through rounding.
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;
constexpr Ticks kTicksPerSecond = 1'000'000;
constexpr Ticks SecondsToTicks(double s) {
    return static_cast<Ticks>(s * kTicksPerSecond + (s >= 0 ? 0.5 : -0.5));
}
constexpr double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }
// The length of frame `index` (from 0) of a run in fixed frames: frames keep to the tick grid, the
// n-th ending at round(n * frameSeconds), so a second of frames is a second of game time however
// the length rounds, and every backend running fixed frames runs the very same ones.
constexpr Ticks FixedFrameTicks(std::int64_t index, double frameSeconds) {
    return SecondsToTicks(frameSeconds * double(index + 1)) -
           SecondsToTicks(frameSeconds * double(index));
}

// Fixed steps run on scaled time; while they run, deltaTime() is the fixed step.
class GameTime {
public:
    float deltaTime() const {
        return static_cast<float>(TicksToSeconds(inFixedStep_ ? fixedStepTicks_ : deltaTicks_));
    }
    float unscaledDeltaTime() const {
        return static_cast<float>(TicksToSeconds(unscaledDeltaTicks_));
    }
    double time() const { return TicksToSeconds(scaledTicks_); }  // scaled, since start
    double unscaledTime() const { return TicksToSeconds(unscaledTicks_); }
    Ticks scaledTicks() const { return scaledTicks_; }
    Ticks unscaledTicks() const { return unscaledTicks_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float fixedDeltaTime() const { return static_cast<float>(TicksToSeconds(fixedStepTicks_)); }
    void SetFixedDeltaTime(double seconds) { fixedStepTicks_ = SecondsToTicks(seconds); }
    Ticks fixedStepTicks() const { return fixedStepTicks_; }
    std::uint64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Called by the scene once per frame with the real (unscaled) frame duration. Returns the
    // number of fixed steps now due.
    int BeginFrame(Ticks unscaledDelta);
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

private:
    Ticks deltaTicks_ = 0, unscaledDeltaTicks_ = 0;
    Ticks scaledTicks_ = 0, unscaledTicks_ = 0;
    Ticks fixedAccumulator_ = 0;
    double scaleRemainder_ = 0;
    Ticks fixedStepTicks_ = SecondsToTicks(0.02);
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
