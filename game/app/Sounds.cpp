/*
 * Turns a sound id or a file name into a full path and hands it to the audio engine, for music and
 * effects alike. Ids first go through pathOfSound, and both routes end in getFullPath, which logs
 * the path. The store carries what later calls need: starting an effect by id saves the handle
 * that stopSe reads back, and starting music by id saves that id.
 */
#include "game/app/Sounds.h"

#include <cstdint>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/SaveData.h"

namespace {

eng::AudioEngine& audio() { return *eng::AudioEngine::getInstance(); }
eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

void storeMusicId(int id) {
    store().setIntegerForKey(SaveData::kPlayBgmId, id);
    store().flush();
}

// Runs first in both playBgm forms. When nothing plays, the stored id stays as it was, whereas
// stopBgm writes 0 either way.
void stopMusicIfPlaying() {
    if (!audio().isBackgroundMusicPlaying()) return;
    audio().stopBackgroundMusic();
    storeMusicId(0);
}

}  // namespace

std::string Sounds::getFullPath(const char* name) {
    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(name);
    eng::log("play:%s", path.c_str());
    return path;
}

std::optional<std::string> Sounds::pathOfSound(int id) {
    const eng::ValueMap table = eng::FileUtils::getInstance()->getValueMapFromFile(kTableFile);
    // The table's keys are text, so id 25 is looked up as "25".
    const auto entry = table.find(std::to_string(id));
    if (entry == table.end()) {
        eng::log("Sounds: %s has no sound %d", kTableFile, id);
        return std::nullopt;
    }
    return getFullPath(entry->second.asString().c_str());
}

void Sounds::playBgm(int id, bool loop) {
    stopMusicIfPlaying();
    const std::optional<std::string> path = pathOfSound(id);
    // The old music has already been stopped here, so an unknown id ends in silence.
    if (!path) return;
    audio().playBackgroundMusic(*path, loop);
    storeMusicId(id);
}

void Sounds::playBgm(const char* file, bool loop) {
    stopMusicIfPlaying();
    audio().playBackgroundMusic(getFullPath(file), loop);
}

void Sounds::stopBgm() {
    audio().stopBackgroundMusic();
    storeMusicId(0);
}

bool Sounds::isPlayBgm() { return audio().isBackgroundMusicPlaying(); }

void Sounds::setBgmVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

void Sounds::playSE(int id) { startEffect(id, false); }

void Sounds::playSE(int id, bool loop) { startEffect(id, loop); }

void Sounds::startEffect(int id, bool loop) {
    const std::optional<std::string> path = pathOfSound(id);
    if (!path) return;
    const uint32_t handle = audio().playEffect(*path, loop, 1.0f, 0.0f, 1.0f);
    // The store holds signed ints: a handle of 4294967295 is kept as -1, and stopSe casts it back
    // to the same bits. Starting the same id again overwrites the handle, after which stopSe no
    // longer reaches the earlier instance.
    store().setIntegerForKey(SaveData::soundHandleKey(id), static_cast<int32_t>(handle));
    store().flush();
}

void Sounds::playSE(const char* file) { playSE(file, false); }

void Sounds::playSE(const char* file, bool loop) { audio().playEffect(getFullPath(file), loop, 1.0f, 0.0f, 1.0f); }

void Sounds::stopSe(int id) {
    const int32_t handle = store().getIntegerForKey(SaveData::soundHandleKey(id), 0);
    audio().stopEffect(static_cast<uint32_t>(handle));
}

void Sounds::stopAllSe() { audio().stopAllEffects(); }

void Sounds::preloadBgm(int id) {
    if (const std::optional<std::string> path = pathOfSound(id)) audio().preloadBackgroundMusic(*path);
}

void Sounds::preloadBgm(const char* file) { audio().preloadBackgroundMusic(getFullPath(file)); }

void Sounds::preloadSe(int id) {
    if (const std::optional<std::string> path = pathOfSound(id)) audio().preloadEffect(*path);
}

void Sounds::preloadSe(const char* file) { audio().preloadEffect(getFullPath(file)); }
