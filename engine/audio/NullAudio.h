#pragma once
// Silent audio: accepts every call, plays nothing, and hands out effect handles
// like any other backend. For builds and tests that want no sound at all.

#include "engine/audio/AudioEngine.h"

namespace eng {

class NullAudio : public AudioEngine {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(float) override {}
    void stopEffect(uint32_t) override {}
    void stopAllEffects() override {}
    void preloadBackgroundMusic(const std::string&) override {}
    void preloadEffect(const std::string&) override {}

protected:
    void startEffect(uint32_t, const std::string&, bool, float, float, float) override {}
};

}  // namespace eng
