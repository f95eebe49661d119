/*
 * Only the factory is here; the waiting is done by ActionInterval::step().
 */
#include "engine/action/DelayTime.h"

namespace eng {

RefPtr<DelayTime> DelayTime::create(float seconds) { return createWithInit<DelayTime>(seconds); }

}  // namespace eng
