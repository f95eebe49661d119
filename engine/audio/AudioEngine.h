#pragma once
// The game's sound: one background-music stream and any number of sound effects.
//
// Every started effect gets a handle of its own, counting up from 1 and never
// reused, so the game can keep it in a 32-bit store key and stop exactly that
// instance later. Stopping a handle that has finished, was never handed out, or is 0
// does nothing. Audio failures are never reported to the caller: a sound that
// cannot play is simply silent. Game thread only.

#include <cstdint>
#include <string>

namespace eng {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The running engine's audio.
    static AudioEngine* getInstance();

    // Starts `path` from its beginning, replacing whatever music was playing
    // (the same file included).
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // 0 is silent, 1 is full volume; values outside are clamped.
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // Starts one instance of `path` and returns its handle. `pitch` 1 is the
    // recorded pitch; `pan` runs from -1 (left) to 1 (right); `gain` from 0 to 1.
    uint32_t playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    virtual void stopEffect(uint32_t handle) = 0;
    virtual void stopAllEffects() = 0;

    // Loads a file ahead of its first play, so that the play does not wait for it.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;

protected:
    // Starts the effect that `playEffect` has just handed out `handle` for.
    virtual void startEffect(uint32_t handle, const std::string& path, bool loop, float pitch, float pan,
                             float gain) = 0;

private:
    uint32_t _lastHandle = 0;
};

}  // namespace eng
