/*
 * Adds up frame time and turns it into a progress fraction for update(), where subclasses do their
 * work.
 */
#include "engine/action/ActionInterval.h"

#include "engine/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool ActionInterval::initWithDuration(float seconds) {
    _duration = secondsToMicros(seconds);
    return true;
}

float ActionInterval::getDuration() const {
    return static_cast<float>(_duration) / FrameClock::kMicrosPerSecond;
}

// Worked in float so that a falling range keeps its sign: from 200 to 100 at t = 0.25 gives 175.
uint8_t ActionInterval::interpolateByte(uint8_t from, uint8_t to, float t) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

int64_t ActionInterval::step(int64_t dtMicros) {
    _elapsed += dtMicros;
    // With a duration of 0 this branch is taken, which keeps the division below from dividing by
    // zero.
    if (_elapsed >= _duration) {
        update(1.0f);
        markDone();
        return _elapsed - _duration;
    }
    update(static_cast<float>(static_cast<double>(_elapsed) / static_cast<double>(_duration)));
    return 0;
}

}  // namespace eng
