/*
 * Creates an enabled, unregistered listener without handlers, held by a RefPtr.
 */
#include "engine/event/EventListenerTouchOneByOne.h"

#include "engine/core/Node.h"

namespace eng {

RefPtr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return makeRef<EventListenerTouchOneByOne>();
}

}  // namespace eng
