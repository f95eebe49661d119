#pragma once
// The frame loop's clock: whole microseconds, advanced one frame at a time.
//
// The frame interval is kept as a fraction of a second (1/60 s is 1,000,000 / 60 µs),
// so the remainder of each step carries into the next and 60 steps at 60 fps add up to
// exactly one second. Durations given in seconds are rounded to the nearest
// microsecond (`secondsToMicros`), which makes 0.05 s exactly three frames at 60 fps.

#include <cstdint>

namespace eng {

// Seconds to whole microseconds, rounded to the nearest; negative values give 0.
int64_t secondsToMicros(double seconds);

class FrameClock {
public:
    static constexpr int64_t kMicrosPerSecond = 1'000'000;

    // The frame interval in seconds (1/60 by default). An interval that is the inverse
    // of a whole frame rate is kept exact; any other is rounded to the microsecond.
    void setInterval(double seconds);
    double getInterval() const { return _interval; }

    // Advances one frame and returns its length in microseconds; 0 for the first step
    // after `restart`.
    int64_t step();
    // The next step has length 0: time spent while the loop was stopped is not caught up.
    void restart() { _restarted = true; }

    // Frame time since the clock was made, and the number of steps taken.
    int64_t now() const { return _now; }
    uint64_t getFrameCount() const { return _frames; }

private:
    double _interval = 1.0 / 60.0;
    int64_t _stepNumerator = kMicrosPerSecond;  // a step is _stepNumerator / _stepDenominator µs
    int64_t _stepDenominator = 60;
    int64_t _remainder = 0;                     // carried fraction, in 1/_stepDenominator µs
    int64_t _now = 0;
    uint64_t _frames = 0;
    bool _restarted = false;
};

}  // namespace eng
