/*
 * Plays no sound but logs each call made to it and tracks what would be playing. Every overridden
 * command first appends an AudioCall through record, fills in the fields that apply, then updates
 * the music or effect state. The queries at the end read that state and are not recorded, while
 * describe turns a logged call into one line of text.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <ostream>

namespace eng {
namespace {

const char* kindName(AudioCall::Kind kind) {
    switch (kind) {
        case AudioCall::Kind::PlayBackgroundMusic: return "playBackgroundMusic";
        case AudioCall::Kind::StopBackgroundMusic: return "stopBackgroundMusic";
        case AudioCall::Kind::SetBackgroundMusicVolume: return "setBackgroundMusicVolume";
        case AudioCall::Kind::PlayEffect: return "playEffect";
        case AudioCall::Kind::StopEffect: return "stopEffect";
        case AudioCall::Kind::StopAllEffects: return "stopAllEffects";
        case AudioCall::Kind::PreloadBackgroundMusic: return "preloadBackgroundMusic";
        case AudioCall::Kind::PreloadEffect: return "preloadEffect";
    }
    // Reached only for a value that is not an enumerator.
    return "?";
}

}  // namespace

std::string AudioCall::describe() const {
    const char* name = kindName(kind);
    switch (kind) {
        case Kind::PlayBackgroundMusic:
            return formatString("%s %s loop=%d", name, path.c_str(), loop ? 1 : 0);
        case Kind::PlayEffect:
            return formatString("%s %s loop=%d pitch=%g pan=%g gain=%g -> %u", name, path.c_str(), loop ? 1 : 0,
                                static_cast<double>(pitch), static_cast<double>(pan), static_cast<double>(gain),
                                handle);
        case Kind::StopEffect:
            return formatString("%s %u", name, handle);
        case Kind::SetBackgroundMusicVolume:
            return formatString("%s %g", name, static_cast<double>(volume));
        case Kind::PreloadBackgroundMusic:
        case Kind::PreloadEffect:
            return formatString("%s %s", name, path.c_str());
        case Kind::StopBackgroundMusic:
        case Kind::StopAllEffects:
            break;
    }
    return name;
}

std::ostream& operator<<(std::ostream& out, const AudioCall& call) { return out << call.describe(); }

// Returns the new entry for the caller to complete. The reference should be used before the next
// call is recorded, as adding an entry may move the others.
AudioCall& RecordingAudio::record(AudioCall::Kind kind) {
    AudioCall& call = _calls.emplace_back();
    call.kind = kind;
    return call;
}

void RecordingAudio::playBackgroundMusic(const std::string& path, bool loop) {
    AudioCall& call = record(AudioCall::Kind::PlayBackgroundMusic);
    call.path = path;
    call.loop = loop;
    _music = path;
    _musicPlaying = true;
}

void RecordingAudio::stopBackgroundMusic() {
    record(AudioCall::Kind::StopBackgroundMusic);
    _musicPlaying = false;
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    // The log keeps the volume as requested and the state keeps it clamped: 1.5 is recorded as 1.5
    // but stored as 1.
    record(AudioCall::Kind::SetBackgroundMusicVolume).volume = volume;
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
}

void RecordingAudio::startEffect(uint32_t handle, const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    AudioCall& call = record(AudioCall::Kind::PlayEffect);
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.handle = handle;
    // No playing time is simulated here, so even an effect that does not loop stays listed until
    // it is stopped.
    _playingEffects.insert(handle);
}

void RecordingAudio::stopEffect(uint32_t handle) {
    record(AudioCall::Kind::StopEffect).handle = handle;
    // An unknown or already stopped handle erases nothing, yet the call is still recorded.
    _playingEffects.erase(handle);
}

void RecordingAudio::stopAllEffects() {
    record(AudioCall::Kind::StopAllEffects);
    _playingEffects.clear();
}

void RecordingAudio::preloadBackgroundMusic(const std::string& path) {
    record(AudioCall::Kind::PreloadBackgroundMusic).path = path;
}

void RecordingAudio::preloadEffect(const std::string& path) { record(AudioCall::Kind::PreloadEffect).path = path; }

const std::string& RecordingAudio::playingMusic() const {
    // The result is a reference, so the empty answer needs a string that outlives the call. _music
    // keeps its path after a stop, which is why the flag decides.
    static const std::string none;
    return _musicPlaying ? _music : none;
}

std::vector<uint32_t> RecordingAudio::playingEffects() const {
    // A copy, so later starts and stops do not change a list already taken.
    return {_playingEffects.begin(), _playingEffects.end()};
}

}  // namespace eng
