/*
 * Interpolates a node's colour from the one read at each start to a fixed end.
 */
#include "engine/action/TintTo.h"

#include "engine/core/Node.h"

namespace eng {

RefPtr<TintTo> TintTo::create(float seconds, const Color3B& color) { return createWithInit<TintTo>(seconds, color); }

bool TintTo::init(float seconds, const Color3B& color) {
    _end = color;
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float t) {
    // Channels are rounded separately: (0, 100, 255) towards (255, 100, 0) at t = 0.2 gives (51,
    // 100, 204).
    getTarget()->setColor(Color3B(interpolateByte(_start.r, _end.r, t), interpolateByte(_start.g, _end.g, t),
                                  interpolateByte(_start.b, _end.b, t)));
}

}  // namespace eng
