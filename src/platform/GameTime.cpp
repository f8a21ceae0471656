/*
 * Advances the game clocks by one frame and returns how many fixed steps are due.
 */
#include "GameTime.h"

#include <cmath>

namespace engine {

int GameTime::BeginFrame(Ticks unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    unscaledDeltaTicks_ = unscaledDelta;
    unscaledTicks_ += unscaledDelta;
    deltaTicks_ = timeScale_ == 1 ? unscaledDelta
                                  : static_cast<Ticks>(std::llround(static_cast<double>(unscaledDelta) * timeScale_));
    scaledTicks_ += deltaTicks_;
    ++frameCount_;
    if (fixedStepTicks_ <= 0) return 0;
    fixedAccumulator_ += deltaTicks_;
    const Ticks steps = fixedAccumulator_ / fixedStepTicks_;
    // The remainder carries over: at time scale 1, a step of 20 and frames of 30 give 1 step, then
    // 2.
    fixedAccumulator_ -= steps * fixedStepTicks_;
    return static_cast<int>(steps);
}

}  // namespace engine
