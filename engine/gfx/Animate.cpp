/*
 * Converts elapsed time in whole microseconds into a position in the run and puts the matching
 * frame on the sprite. startWithTarget resets the counters, step advances them, and stop can put
 * the original frame back.
 */
#include "engine/gfx/Animate.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"
#include "engine/gfx/Sprite.h"

namespace eng {

RefPtr<Animate> Animate::create(Animation* animation) { return createWithInit<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return false;
    }
    _animation = animation;
    _frameMicros = secondsToMicros(animation->getDelayPerUnit());
    _frameCount = animation->getFrames().size() * animation->getLoops();
    return true;
}

float Animate::getDuration() const {
    return static_cast<float>(_frameMicros * static_cast<int64_t>(_frameCount)) / FrameClock::kMicrosPerSecond;
}

void Animate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _shown = 0;
    _sprite = dynamic_cast<Sprite*>(target);
    if (!_sprite) log("Animate: the target is not a sprite");
    _originalFrame = _sprite ? _sprite->getSpriteFrame() : nullptr;
}

// With 3 frames of 100000 and one loop, 150000 elapsed makes 2 frames due and shows index 1. At
// 320000 the last frame is shown and 20000 is returned as unused time.
int64_t Animate::step(int64_t dtMicros) {
    _elapsed += dtMicros;
    const int64_t duration = _frameMicros * static_cast<int64_t>(_frameCount);
    // Every frame whose time has come; only the last of them is visible.
    const size_t due = _elapsed >= duration ? _frameCount
                                            : std::min(_frameCount, static_cast<size_t>(_elapsed / _frameMicros) + 1);
    // Without frames nothing is ever due, so showFrame does not divide by an empty list's size.
    if (due > _shown) {
        _shown = due;
        showFrame(due - 1);
    }
    if (_elapsed < duration) return 0;
    markDone();
    return _elapsed - duration;
}

void Animate::stop() {
    if (_animation->getRestoreOriginalFrame() && _sprite) _sprite->setSpriteFrame(_originalFrame);
}

void Animate::showFrame(size_t index) {
    const auto& frames = _animation->getFrames();
    // The index counts through all loops: with 3 frames, index 4 is frame 1.
    if (_sprite) _sprite->setSpriteFrame(frames[index % frames.size()]);
}

}  // namespace eng
