/*
 * An interval of duration 0, so one step calls update() once and finishes; an empty function is
 * skipped.
 */
#include "engine/action/CallFunc.h"

namespace eng {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return createWithInit<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    _function = std::move(function);
    return initWithDuration(0);
}

void CallFunc::update(float) {
    if (_function) _function();
}

}  // namespace eng
