#pragma once
// The game's only way to music and sound effects. Callers name a sound by its id
// (music 1 main, 2 scenario, 3 story, 4 raid; effects 20 hit, 21 confirm, 22 close,
// 23 evolution, 24 refusal, 25 release doors, 26 door tap, and whatever the
// scenario scripts name); the table "sounds.plist" (id -> file name) is read afresh
// on every call, so the content decides which file each id plays.
//
// The store remembers the music playing ("play_bgm_id", 0 for none) and, under the
// bare decimal text of an effect id ("25"), the handle of that effect's last
// instance, so a looping effect can be stopped by its id; both are flushed at once.
// An id the table does not hold is logged and plays nothing. Game thread only.

#include <optional>
#include <string>

class Sounds {
public:
    static constexpr const char* kTableFile = "sounds.plist";

    // Stops the music playing (its id becomes 0), then starts music `id` from the
    // beginning, the same music included, and stores its id.
    static void playBgm(int id, bool loop);
    // As playBgm(int, bool) for a file name; no id is stored.
    static void playBgm(const char* file, bool loop);
    static void stopBgm();
    static bool isPlayBgm();
    static void setBgmVolume(float volume);

    static void playSE(int id);
    static void playSE(int id, bool loop);
    // Effects by file name; no handle is stored.
    static void playSE(const char* file);
    static void playSE(const char* file, bool loop);
    // Stops the last started instance of effect `id` (handle 0, which stops
    // nothing, when it was never played).
    static void stopSe(int id);
    static void stopAllSe();

    static void preloadBgm(int id);
    static void preloadBgm(const char* file);
    static void preloadSe(int id);
    static void preloadSe(const char* file);

    // The file's full path through the engine's search paths; logs "play:<path>".
    static std::string getFullPath(const char* name);

private:
    // The full path of the file of sound `id`; nothing, with a log line, when the
    // table has no such id.
    static std::optional<std::string> pathOfSound(int id);
    static void startEffect(int id, bool loop);
};
