#pragma once
// A frame animation: sprite frames shown one after another, each for the same delay,
// played a number of times, and whether the sprite gets its own frame back at the
// end. `Animate` plays it on a sprite.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/gfx/SpriteFrame.h"

namespace eng {

class Animation : public Ref {
public:
    static RefPtr<Animation> createWithSpriteFrames(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                                    unsigned loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    // Seconds each frame is shown.
    float getDelayPerUnit() const { return _delayPerUnit; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

private:
    Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops)
        : _frames(std::move(frames)), _delayPerUnit(delayPerUnit), _loops(loops) {}

    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit;
    unsigned _loops;
    bool _restoreOriginalFrame = false;
};

}  // namespace eng
