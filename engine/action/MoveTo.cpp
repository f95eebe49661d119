/*
 * Reuses MoveBy by working out the offset at start.
 */
#include "engine/action/MoveTo.h"

#include "engine/core/Node.h"

namespace eng {

RefPtr<MoveTo> MoveTo::create(float seconds, const Vec2& position) {
    return createWithInit<MoveTo>(seconds, position);
}

bool MoveTo::init(float seconds, const Vec2& position) {
    _end = position;
    return MoveBy::init(seconds, Vec2::ZERO);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the _start set by the base call: from (10, 0) to (30, 5) gives (20, 5).
    _offset = _end - _start;
}

}  // namespace eng
