#pragma once
// Waits for a given time and changes nothing (a pause inside a sequence).

#include "engine/action/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }

protected:
    void update(float) override {}
};

}  // namespace eng
