/*
 * Resets the run state, so a finished or cancelled action can start again.
 */
#include "engine/action/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _done = false;
    _cancelled = false;
}

}  // namespace eng
