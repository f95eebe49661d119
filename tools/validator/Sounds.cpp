// The sound table: the ids the game's code plays and those the scripts name, each
// mapped to a file the engine's audio backend decodes.

#include "tools/validator/Checks.h"

#include <cstdlib>

#include "engine/audio/SdlMixerAudio.h"
#include "game/app/Sounds.h"

namespace validator {

namespace {

// One sound the compiled code plays: `music` selects which of the two preload calls decodes its
// file in checkSounds.
struct CodeSound {
    int id;
    bool music;
};

constexpr CodeSound kCodeSounds[] = {
    {1, true},   {2, true},   {3, true},   {4, true},   {20, false}, {21, false},
    {22, false}, {23, false}, {24, false}, {25, false}, {26, false},
};

}  // namespace

// Loads the table into the context, then checks it from two sides: each entry must name a file
// that exists, and each wanted id must have an entry whose file decodes. A missing table ends the
// check before anything is loaded.
void checkSounds(ValidationContext& context) {
    const char* table = Sounds::kTableFile;
    eng::FileUtils& files = context.engine->getFileUtils();
    if (!files.isFileExist(table)) {
        context.problems.add(table, "", "missing");
        return;
    }
    context.problems.addEngineLog(table, engineLogOf([&] { context.soundTable = files.getValueMapFromFile(table); }));

    // Works on a copy, so context.scriptSounds stays as the scripts filled it. Where a script
    // names an id from kCodeSounds as well, the code's entry replaces it, and its music flag
    // decides how the file is decoded.
    std::map<int, ScriptSound> wanted = context.scriptSounds;
    for (const CodeSound& sound : kCodeSounds) wanted.insert_or_assign(sound.id, ScriptSound{"the game's code", sound.music});

    // A device without sound: the files are decoded, never played.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Created after the driver variable is set, because SDL reads it when the audio device is
    // opened.
    std::unique_ptr<eng::SdlMixerAudio> audio;
    context.problems.addEngineLog(table, engineLogOf([&] { audio = std::make_unique<eng::SdlMixerAudio>(1); }));
    if (!audio->isOpen()) context.problems.add(table, "", "no audio decoder could be opened: the files are not decoded");

    for (const auto& [key, file] : context.soundTable) {
        if (files.fullPathForFilename(file.asString()).empty()) {
            context.problems.add(table, key, "its file " + file.asString() + " is missing");
        }
    }
    for (const auto& [id, sound] : wanted) {
        const std::string key = std::to_string(id);
        const auto entry = context.soundTable.find(key);
        if (entry == context.soundTable.end()) {
            context.problems.add(table, key, "missing (played by " + sound.where + ")");
            continue;
        }
        const std::string file = entry->second.asString();
        const std::string path = files.fullPathForFilename(file);
        // A missing file was already reported by the loop over the table, so it is not reported
        // twice.
        if (path.empty() || !audio->isOpen()) continue;
        const bool music = sound.music;
        const auto log = engineLogOf([&] {
            if (music) {
                audio->preloadBackgroundMusic(path);
            } else {
                audio->preloadEffect(path);
            }
        });
        if (!log.empty()) context.problems.add(table, key, file + " does not decode: " + log.front());
    }
}

}  // namespace validator
