#pragma once
// An action with a fixed duration that maps its progress t in [0, 1] onto the target.
//
// It finishes at the first step where the accumulated time reaches the duration; the
// excess is handed back as leftover. A duration of 0 finishes on the first step, with
// t = 1 and the whole step left over.

#include "engine/action/Action.h"

namespace eng {

class ActionInterval : public Action {
public:
    float getDuration() const;
    int64_t getDurationMicros() const { return _duration; }

    void startWithTarget(Node* target) override;
    int64_t step(int64_t dtMicros) override;

protected:
    // `seconds` is rounded to the microsecond; negative counts as 0.
    bool initWithDuration(float seconds);
    // Applies the progress t (0 at the start, exactly 1 at the end).
    virtual void update(float t) = 0;

    // The value t of the way from `from` to `to`, rounded (opacity and colour channels).
    static uint8_t interpolateByte(uint8_t from, uint8_t to, float t);

private:
    int64_t _duration = 0;
    int64_t _elapsed = 0;
};

}  // namespace eng
