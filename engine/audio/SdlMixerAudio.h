#pragma once
// Audio through SDL2_mixer: the music stream on the mixer's music channel, each
// effect on a mixer channel of its own.
//
// Paths are opened as given (callers pass full paths). Decoded files stay cached
// for the life of the object. A file that cannot be decoded is logged and stays
// silent. When the audio device cannot be opened (no sound card, a headless
// machine) the object logs that once and then behaves like NullAudio; the
// "dummy" SDL audio driver (SDL_AUDIODRIVER=dummy) is a working device without
// sound. SDL_mixer cannot shift pitch: `pitch` is accepted and ignored.

#include "engine/audio/AudioEngine.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

class SdlMixerAudio : public AudioEngine {
public:
    // Opens the default audio device with `channels` effect channels.
    explicit SdlMixerAudio(int channels = 32);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // False when the device could not be opened and every call is silent.
    bool isOpen() const { return _open; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    void stopEffect(uint32_t handle) override;
    void stopAllEffects() override;
    void preloadBackgroundMusic(const std::string& path) override;
    void preloadEffect(const std::string& path) override;

    // Whether the effect `handle` is still sounding (false for stale handles).
    bool isEffectPlaying(uint32_t handle) const;

protected:
    void startEffect(uint32_t handle, const std::string& path, bool loop, float pitch, float pan,
                     float gain) override;

private:
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    _Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadEffect(const std::string& path);
    // The channel that `handle` is still playing on, or -1.
    int channelOf(uint32_t handle) const;

    bool _open = false;
    std::unordered_map<std::string, std::unique_ptr<_Mix_Music, MusicDeleter>> _music;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> _effects;
    // For each mixer channel, the handle of the effect last started on it. A handle
    // is live only while its channel still belongs to it and is playing, so a
    // finished effect's handle never stops the effect that reused the channel.
    std::vector<uint32_t> _channelHandles;
};

}  // namespace eng
