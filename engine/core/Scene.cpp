/*
 * Sizes a new scene to the director's window, or leaves its size alone without a director.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace eng {

RefPtr<Scene> Scene::create() { return createWithInit<Scene>(); }

bool Scene::init() {
    if (Director* director = Director::getInstance()) setContentSize(director->getWinSize());
    return true;
}

}  // namespace eng
