/*
 * Numbers each effect before the backend starts it, so all backends share one handle sequence.
 */
#include "engine/audio/AudioEngine.h"

namespace eng {

uint32_t AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const uint32_t handle = ++_lastHandle;
    startEffect(handle, path, loop, pitch, pan, gain);
    return handle;
}

}  // namespace eng
