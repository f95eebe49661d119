/*
 * Maps names to animations and keeps each alive through a RefPtr; lookups hand out a plain
 * pointer.
 */
#include "engine/gfx/AnimationCache.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng {

AnimationCache* AnimationCache::getInstance() {
    Engine* engine = Engine::current();
    // Null while no engine is current.
    return engine ? &engine->getAnimationCache() : nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation is ignored and leaves an existing entry in place.
    if (animation) _animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = _animations.find(name);
    if (found == _animations.end()) {
        log("AnimationCache: no animation named %s", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

}  // namespace eng
