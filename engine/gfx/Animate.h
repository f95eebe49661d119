#pragma once
// The action that plays a frame animation on a sprite.
//
// Frame k of the whole run (all loops) is set at the first update at or after
// k x delay; the run lasts frames x delay x loops and, when the animation says so,
// gives the sprite back the frame it had when the action started. Stopped from
// outside, it leaves the frame it was showing. On a node that is not a sprite it
// only takes its time.

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/gfx/Animation.h"

namespace eng {

class Sprite;

class Animate : public Action {
public:
    // Null (and one log line) without an animation.
    static RefPtr<Animate> create(Animation* animation);
    bool init(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }
    float getDuration() const;

    void startWithTarget(Node* target) override;
    int64_t step(int64_t dtMicros) override;
    void stop() override;

private:
    void showFrame(size_t index);

    RefPtr<Animation> _animation;
    int64_t _frameMicros = 0;
    size_t _frameCount = 0;  // over all loops
    int64_t _elapsed = 0;
    size_t _shown = 0;       // frames shown so far
    Sprite* _sprite = nullptr;
    RefPtr<SpriteFrame> _originalFrame;
};

}  // namespace eng
