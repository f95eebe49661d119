/*
 * Interpolates both scale factors separately, from the values read at each start to the fixed
 * ends.
 */
#include "engine/action/ScaleTo.h"

#include "engine/core/Node.h"

namespace eng {

RefPtr<ScaleTo> ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createWithInit<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    // From 1 to 3 at t = 0.25 gives 1.5; nothing is clamped, so negative factors pass through.
    getTarget()->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

}  // namespace eng
