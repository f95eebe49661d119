/*
 * Maps engine audio calls onto SDL_mixer, with _open as the gate: when the constructor fails, it
 * stays false and the calls return without touching the mixer. Playing and preloading share two
 * path-keyed caches that own the decoded data, so the raw pointers from the loaders stay valid
 * until destruction. Effects are addressed by handle: startEffect writes the handle into the slot
 * of the channel the mixer chose, and channelOf searches those slots to stop or query it.
 */
#include "engine/audio/SdlMixerAudio.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 2048;

int mixerVolume(float volume) {
    // Clamped first because SDL_mixer reads a negative volume as a query and changes nothing; 0.5
    // gives 64 of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Left and right levels for a pan from -1 (left only) to 1 (right only).
void setPan(int channel, float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side panned away from is lowered, so a centred sound keeps both sides at 255; pan
    // 0.5 gives left 128, right 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace

void SdlMixerAudio::MusicDeleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlMixerAudio::SdlMixerAudio(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); playing without sound", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        log("audio: no audio device (%s); playing without sound", Mix_GetError());
        // Undoes the successful SDL_InitSubSystem, since the destructor does nothing while _open
        // is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Sized by the count the mixer reports, so a channel number it returns later is a valid index.
    // 0 marks a channel not used yet.
    _channelHandles.assign(static_cast<size_t>(Mix_AllocateChannels(channels)), 0);
    _open = true;
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!_open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // The caches must be emptied before Mix_CloseAudio; left to the member destructors, the frees
    // would run after the mixer has shut down.
    _music.clear();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudio::loadMusic(const std::string& path) {
    auto found = _music.find(path);
    if (found != _music.end()) return found->second.get();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        log("audio: cannot load music %s (%s)", path.c_str(), Mix_GetError());
        // Failures are not cached, so the next call for this path tries the file again and logs
        // again.
        return nullptr;
    }
    _music.emplace(path, music);
    return music;
}

Mix_Chunk* SdlMixerAudio::loadEffect(const std::string& path) {
    auto found = _effects.find(path);
    if (found != _effects.end()) return found->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("audio: cannot load effect %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    _effects.emplace(path, chunk);
    return chunk;
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (!_open) return;
    Mix_HaltMusic();
    // Mix_PlayMusic counts total plays, so 1 means once. The old music is already halted, so a
    // failed load leaves silence.
    if (Mix_Music* music = loadMusic(path)) Mix_PlayMusic(music, loop ? -1 : 1);
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (_open) Mix_HaltMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const { return _open && Mix_PlayingMusic() != 0; }

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    if (_open) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlMixerAudio::startEffect(uint32_t handle, const std::string& path, bool loop, float /*pitch*/, float pan,
                                float gain) {
    if (!_open) return;
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return;
    // Mix_PlayChannel counts extra repeats, so here 0 means once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;  // every channel is busy: this instance stays silent
    _channelHandles[static_cast<size_t>(channel)] = handle;
    // Set on every start, because a channel keeps the volume of the effect it played before.
    Mix_Volume(channel, mixerVolume(gain));
    setPan(channel, pan);
}

int SdlMixerAudio::channelOf(uint32_t handle) const {
    if (!_open || handle == 0) return -1;
    const auto found = std::find(_channelHandles.begin(), _channelHandles.end(), handle);
    if (found == _channelHandles.end()) return -1;
    const int channel = static_cast<int>(found - _channelHandles.begin());
    // Slots are not cleared when an effect ends or is halted, so a match counts only while the
    // channel is playing.
    return Mix_Playing(channel) ? channel : -1;
}

bool SdlMixerAudio::isEffectPlaying(uint32_t handle) const { return channelOf(handle) >= 0; }

void SdlMixerAudio::stopEffect(uint32_t handle) {
    const int channel = channelOf(handle);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudio::stopAllEffects() {
    if (_open) Mix_HaltChannel(-1);
}

void SdlMixerAudio::preloadBackgroundMusic(const std::string& path) {
    if (_open) loadMusic(path);
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    if (_open) loadEffect(path);
}

}  // namespace eng
