/*
 * Restarts one inner action whenever it finishes, within the same step while time remains.
 */
#include "engine/action/RepeatForever.h"

#include "engine/base/Log.h"

namespace eng {

RefPtr<RepeatForever> RepeatForever::create(Action* action) { return createWithInit<RepeatForever>(action); }

bool RepeatForever::init(Action* action) {
    if (!action) {
        log("RepeatForever: no action");
        return false;
    }
    _inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

int64_t RepeatForever::step(int64_t dtMicros) {
    int64_t remaining = dtMicros;
    for (;;) {
        const int64_t left = _inner->step(remaining);
        // The inner step may have cancelled this action, and then it must not be restarted.
        if (isCancelled() || !_inner->isDone()) return 0;
        _inner->stop();
        _inner->startWithTarget(getTarget());
        // A round that used no time would loop here endlessly, so the next one waits for the next
        // step.
        if (left >= remaining) return 0;
        remaining = left;
    }
}

void RepeatForever::cancel() {
    Action::cancel();
    _inner->cancel();
}

}  // namespace eng
