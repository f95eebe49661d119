/*
 * Builds an animation from a frame list that is moved, not copied, into the private constructor.
 */
#include "engine/gfx/Animation.h"

namespace eng {

RefPtr<Animation> Animation::createWithSpriteFrames(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                                    unsigned loops) {
    return RefPtr<Animation>::adopt(new Animation(std::move(frames), delayPerUnit, loops));
}

}  // namespace eng
