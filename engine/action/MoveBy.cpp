/*
 * Places the node at a fraction of the offset from its starting point.
 */
#include "engine/action/MoveBy.h"

#include "engine/core/Node.h"

namespace eng {

RefPtr<MoveBy> MoveBy::create(float seconds, const Vec2& offset) { return createWithInit<MoveBy>(seconds, offset); }

bool MoveBy::init(float seconds, const Vec2& offset) {
    _offset = offset;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

// Computed from _start each time, so position changes made elsewhere during the move are
// overwritten.
void MoveBy::update(float t) { getTarget()->setPosition(_start + _offset * t); }

}  // namespace eng
