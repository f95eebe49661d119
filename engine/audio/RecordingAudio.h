#pragma once
// Audio for tests: records every command with its arguments, in order, and keeps
// the state a real device would have (which music plays, which effect handles are
// still sounding) without making a sound. Effects and music play until they are
// stopped or replaced. Queries (`isBackgroundMusicPlaying`) are not recorded.

#include "engine/audio/AudioEngine.h"

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct AudioCall {
    enum class Kind {
        PlayBackgroundMusic,
        StopBackgroundMusic,
        SetBackgroundMusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PreloadBackgroundMusic,
        PreloadEffect,
    };

    Kind kind = Kind::StopAllEffects;
    std::string path;      // play and preload calls
    bool loop = false;     // play calls
    float pitch = 1.0f;    // playEffect
    float pan = 0.0f;      // playEffect
    float gain = 1.0f;     // playEffect
    float volume = 0.0f;   // setBackgroundMusicVolume
    uint32_t handle = 0;   // playEffect (the handle it returned) and stopEffect

    bool operator==(const AudioCall&) const = default;

    // One line, for test messages and logs: "playEffect se/door.mp3 loop=0 pitch=1 pan=0 gain=1 -> 3".
    std::string describe() const;
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

class RecordingAudio : public AudioEngine {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return _musicPlaying; }
    void setBackgroundMusicVolume(float volume) override;
    void stopEffect(uint32_t handle) override;
    void stopAllEffects() override;
    void preloadBackgroundMusic(const std::string& path) override;
    void preloadEffect(const std::string& path) override;

    const std::vector<AudioCall>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    // The music last started, while it plays; empty otherwise.
    const std::string& playingMusic() const;
    bool isEffectPlaying(uint32_t handle) const { return _playingEffects.count(handle) != 0; }
    // The handles still sounding, oldest first.
    std::vector<uint32_t> playingEffects() const;
    float backgroundMusicVolume() const { return _musicVolume; }

protected:
    void startEffect(uint32_t handle, const std::string& path, bool loop, float pitch, float pan,
                     float gain) override;

private:
    AudioCall& record(AudioCall::Kind kind);

    std::vector<AudioCall> _calls;
    std::string _music;
    bool _musicPlaying = false;
    float _musicVolume = 1.0f;
    std::set<uint32_t> _playingEffects;
};

}  // namespace eng
