/*
 * Steps through a list with one cursor, passing the unused time along until a step needs more or
 * the list ends.
 */
#include "engine/action/Sequence.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace eng {

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<Action>> steps) {
    return createWithInit<Sequence>(std::move(steps));
}

bool Sequence::init(std::vector<RefPtr<Action>> steps) {
    std::erase_if(steps, [](const RefPtr<Action>& a) { return !a; });
    if (steps.empty()) {
        log("Sequence: no actions");
        return false;
    }
    _steps = std::move(steps);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

int64_t Sequence::step(int64_t dtMicros) {
    int64_t remaining = dtMicros;
    while (_current < _steps.size()) {
        Action& current = *_steps[_current];
        // Started only when its turn comes, so it reads the values that earlier steps left on the
        // node.
        if (!_currentStarted) {
            current.startWithTarget(getTarget());
            _currentStarted = true;
        }
        // With 16 ms in hand and 10 ms needed here, the next step receives 6.
        remaining = current.step(remaining);
        if (isCancelled() || !current.isDone()) return 0;
        current.stop();
        ++_current;
        _currentStarted = false;
    }
    markDone();
    return remaining;
}

void Sequence::cancel() {
    Action::cancel();
    // Steps already finished or not yet begun need no cancelling.
    if (_current < _steps.size()) _steps[_current]->cancel();
}

}  // namespace eng
