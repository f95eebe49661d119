/*
 * Divides a frame interval held as a fraction into whole-microsecond steps. setInterval chooses
 * the fraction and step spends it; an interval that is not positive leaves the current one in
 * force.
 */
#include "engine/core/FrameClock.h"

#include <cmath>

namespace eng {

int64_t secondsToMicros(double seconds) {
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::llround(seconds * static_cast<double>(FrameClock::kMicrosPerSecond)));
}

void FrameClock::setInterval(double seconds) {
    if (!(seconds > 0)) return;
    _interval = seconds;
    const double rate = 1.0 / seconds;
    const double wholeRate = std::round(rate);
    if (wholeRate >= 1 && std::fabs(rate - wholeRate) < 1e-6 * wholeRate) {
        _stepNumerator = kMicrosPerSecond;
        _stepDenominator = static_cast<int64_t>(wholeRate);
    } else {
        _stepNumerator = secondsToMicros(seconds);
        _stepDenominator = 1;
    }
    _remainder = 0;
}

int64_t FrameClock::step() {
    ++_frames;
    if (_restarted) {
        _restarted = false;
        return 0;
    }
    // At 60 fps the steps run 16666, 16667, 16667, leaving remainders 40, 20 and 0.
    _remainder += _stepNumerator;
    const int64_t dt = _remainder / _stepDenominator;
    _remainder %= _stepDenominator;
    _now += dt;
    return dt;
}

}  // namespace eng
