/*
 * Interpolates a node's opacity from the value read at each start to a fixed end.
 */
#include "engine/action/FadeTo.h"

#include "engine/core/Node.h"

namespace eng {

RefPtr<FadeTo> FadeTo::create(float seconds, uint8_t opacity) { return createWithInit<FadeTo>(seconds, opacity); }
RefPtr<FadeIn> FadeIn::create(float seconds) { return createWithInit<FadeIn>(seconds); }
RefPtr<FadeOut> FadeOut::create(float seconds) { return createWithInit<FadeOut>(seconds); }

bool FadeTo::init(float seconds, uint8_t opacity) {
    _end = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than in init(), so a fade later in a sequence continues from what
    // earlier steps left.
    _start = target->getOpacity();
}

void FadeTo::update(float t) { getTarget()->setOpacity(interpolateByte(_start, _end, t)); }

}  // namespace eng
