/*
 * Sizes a new layer to the window, or leaves its size alone when there is no director, and gives
 * the touch callbacks do-nothing defaults.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace eng {

RefPtr<Layer> Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() {
    if (Director* director = Director::getInstance()) setContentSize(director->getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

}  // namespace eng
