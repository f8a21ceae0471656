#include "GameTime.h"

#include <cmath>

namespace engine {

int GameTime::BeginFrame(Ticks unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    unscaledDeltaTicks_ = unscaledDelta;
    unscaledTicks_ += unscaledDelta;
    // The rounding remainder is carried, so scaled time stays exact over many frames.
    const double exact = static_cast<double>(unscaledDelta) * timeScale_ + scaleRemainder_;
    deltaTicks_ = static_cast<Ticks>(std::llround(exact));
    scaleRemainder_ = exact - static_cast<double>(deltaTicks_);
    scaledTicks_ += deltaTicks_;
    ++frameCount_;
    if (fixedStepTicks_ <= 0) return 0;
    fixedAccumulator_ += deltaTicks_;
    const Ticks steps = fixedAccumulator_ / fixedStepTicks_;
    fixedAccumulator_ -= steps * fixedStepTicks_;
    return static_cast<int>(steps);
}

}  // namespace engine
