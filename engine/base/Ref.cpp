/*
 * Deletes an object when its last reference is released; the weak control block outlives it while
 * observers remain.
 */
#include "engine/base/Ref.h"

namespace eng {

Ref::~Ref() {
    if (_weak) {
        _weak->alive = false;
        if (_weak->observers == 0) delete _weak;
    }
}

void Ref::release() const {
    if (_referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Ref::WeakControl* Ref::weakControl() const {
    if (!_weak) _weak = new WeakControl();
    return _weak;
}

}  // namespace eng
