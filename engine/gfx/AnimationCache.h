#pragma once
// Frame animations by name, built once and played from anywhere. Owned by the engine.

#include <string>
#include <unordered_map>

#include "engine/gfx/Animation.h"

namespace eng {

class AnimationCache {
public:
    // The running engine's cache.
    static AnimationCache* getInstance();

    // Adds, or replaces the animation of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null and one log line when there is none of that name.
    Animation* getAnimation(const std::string& name) const;

private:
    std::unordered_map<std::string, RefPtr<Animation>> _animations;
};

}  // namespace eng
