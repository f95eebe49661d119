/*
 * Synthesises the game's music and effects from notes and writes them as WAV files with a table of
 * ids. Each theme or effect function fills a Track whose length in seconds is set up front;
 * synthesiseSound picks the function by id, renders the track and encodes it. soundEntries is the
 * list that both the table and the files come from. An id listed there also needs a case in
 * synthesiseSound or effect, or writeSounds throws on reaching it.
 */
#include "tools/artgen/SoundBank.h"

#include "tools/artgen/FileOutput.h"
#include "tools/artgen/PlistWriter.h"
#include "tools/artgen/Synth.h"

#include <stdexcept>

namespace artgen {

namespace {

// Marks a silent step, so 99 cannot be used as a pitch.
constexpr int kRest = 99;

// Plays one note per step (kRest for silence); notes are semitones from A4.
void melody(Track& t, const std::vector<int>& notes, double step, Wave wave, double volume, double hold = 0.9) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // A rest still takes up its step, because start times come from the index i.
        if (notes[i] == kRest) continue;
        // Start and length come first. A hold above 1 makes a note run on into the next: step 0.2
        // with hold 1.6 sounds for 0.32 s.
        t.add({static_cast<double>(i) * step, step * hold, Track::noteFrequency(notes[i]), 0, wave, volume, 0.01,
               step * 0.4});
    }
}

// Adds a short noise tick on every step and a deeper sine hit on every kickEvery-th step,
// beginning with step 0.
void drums(Track& t, int steps, double step, double volume, int kickEvery) {
    for (int i = 0; i < steps; ++i) {
        const double at = i * step;
        t.add({at, 0.04, 8000, 0, Wave::Noise, volume * 0.35, 0.001, 0.03});
        if (i % kickEvery == 0) t.add({at, 0.12, 150, 45, Wave::Sine, volume, 0.002, 0.08});
    }
}

Track mainTheme() { // bright, major, 4 s
    const double step = 0.25;
    Track t(16 * step);
    // Sixteen steps of melody, where 3 is the C above A4; trailing rests keep the count even with
    // the other parts.
    melody(t, {3, 7, 10, 7, 8, 7, 5, kRest, 3, 5, 7, 10, 12, 10, 7, kRest}, step, Wave::Square, 0.16);
    // Half as many notes at twice the step, so the bass also fills the 4 s.
    melody(t, {-21, -21, -16, -16, -25, -25, -18, -18}, step * 2, Wave::Triangle, 0.35);
    drums(t, 16, step, 0.25, 2);
    return t;
}

Track scenarioTheme() { // calm, 6 s
    const double step = 0.375;
    Track t(16 * step);
    melody(t, {0, 4, 7, 4, 2, 5, 9, 5, -3, 0, 4, 0, -1, 2, 7, kRest}, step, Wave::Triangle, 0.28);
    // Each bar lasts four steps, 1.5 s, and holds a root note with the fifth above it, 7 semitones
    // up, at half the volume.
    for (int bar = 0; bar < 4; ++bar) {
        static const int roots[] = {-24, -22, -27, -22};
        t.add({bar * step * 4, step * 4, Track::noteFrequency(roots[bar]), 0, Wave::Sine, 0.3, 0.2, 0.3});
        t.add({bar * step * 4, step * 4, Track::noteFrequency(roots[bar] + 7), 0, Wave::Sine, 0.15, 0.2, 0.3});
    }
    return t;
}

Track storyTheme() { // gentle arpeggios, 6.4 s
    const double step = 0.2;
    Track t(32 * step);
    std::vector<int> notes;
    // Four chords of eight notes give the 32 steps of the track; each k is a distance from the
    // chord's lowest note.
    for (int chord : {-9, -4, -7, -2})
        for (int k : {0, 4, 7, 12, 7, 4, 0, 4}) notes.push_back(chord + k);
    melody(t, notes, step, Wave::Sine, 0.3, 1.6);
    // Sixteen slots of 0.4 s match the arpeggio's 6.4 s. The hold of 3.0 lets each note ring for
    // 1.2 s.
    melody(t, {3, kRest, kRest, kRest, 8, kRest, kRest, kRest, 5, kRest, kRest, kRest, 10, kRest, 8, kRest}, step * 2,
           Wave::Triangle, 0.18, 3.0);
    return t;
}

Track raidTheme() { // tense, minor, fast, 4.8 s
    const double step = 0.15;
    Track t(32 * step);
    std::vector<int> bass;
    // The bass changes every eight steps: -33, -31, -33, then -34, as only the last group gets the
    // extra -3.
    for (int i = 0; i < 32; ++i) bass.push_back((i / 8) % 2 == 0 ? -33 : -31 + ((i / 16) == 1 ? -3 : 0));
    melody(t, bass, step, Wave::Saw, 0.25, 0.7);
    melody(t, {0, kRest, 3, kRest, 7, 6, 3, kRest, 0, kRest, 3, 5, 6, kRest, 5, 3,
               -2, kRest, 1, kRest, 5, 3, 1, kRest, -2, kRest, 1, 3, 5, 6, 8, kRest},
           step, Wave::Square, 0.14);
    // A kick on every fourth step falls each 0.6 s, eight times in the track.
    drums(t, 32, step, 0.3, 4);
    return t;
}

// Builds the one-shot sounds. Each case sizes its track to cover its last note, so a note added
// later may need a longer track.
Track effect(int id) {
    switch (id) {
    case 20: { // enemy attack or a hit
        Track t(0.4);
        t.add({0, 0.15, 5000, 0, Wave::Noise, 0.5, 0.002, 0.1});
        t.add({0, 0.35, 300, 60, Wave::Square, 0.4, 0.002, 0.2});
        return t;
    }
    case 21: { // button
        Track t(0.1);
        t.add({0, 0.08, 880, 1320, Wave::Square, 0.3, 0.002, 0.03});
        return t;
    }
    case 22: { // close
        Track t(0.12);
        t.add({0, 0.1, 660, 440, Wave::Triangle, 0.45, 0.002, 0.04});
        return t;
    }
    case 23: { // evolution: a rising fanfare with sparkles
        Track t(1.1);
        const int notes[] = {3, 7, 10, 15};
        // The four notes start 0.1 s apart; the last begins at 0.3 s and is held for 0.7 s.
        for (int i = 0; i < 4; ++i)
            t.add({i * 0.1, i == 3 ? 0.7 : 0.12, Track::noteFrequency(notes[i]), 0, Wave::Square, 0.2, 0.005, 0.1});
        // The pitches run 27, 31, 35 and then repeat; the last sparkle ends at 0.97 s, inside the
        // 1.1 s track.
        for (int i = 0; i < 6; ++i)
            t.add({0.45 + i * 0.08, 0.12, Track::noteFrequency(27 + (i % 3) * 4), 0, Wave::Sine, 0.15, 0.002, 0.1});
        return t;
    }
    case 24: { // refusal: two low buzzes
        Track t(0.36);
        t.add({0, 0.13, 180, 0, Wave::Square, 0.35, 0.002, 0.02});
        // Starts 0.05 s after the first buzz ends, which keeps the two apart.
        t.add({0.18, 0.16, 140, 0, Wave::Square, 0.35, 0.002, 0.04});
        return t;
    }
    case 25: { // the release doors sliding open (stopped by the game after 1.5 s)
        Track t(1.9);
        t.add({0, 1.9, 70, 50, Wave::Saw, 0.3, 0.1, 0.4});
        t.add({0, 1.9, 2000, 0, Wave::Noise, 0.08, 0.2, 0.5});
        // Five short tones, 0.33 s apart, from 0.1 s to 1.42 s.
        for (int i = 0; i < 5; ++i) t.add({0.1 + i * 0.33, 0.25, 500, 380, Wave::Triangle, 0.15, 0.02, 0.1});
        t.add({1.5, 0.4, Track::noteFrequency(15), 0, Wave::Sine, 0.2, 0.01, 0.3});
        return t;
    }
    case 26: { // door tap: a knock
        Track t(0.14);
        t.add({0, 0.12, 220, 90, Wave::Sine, 0.7, 0.001, 0.08});
        t.add({0, 0.03, 3000, 0, Wave::Noise, 0.25, 0.001, 0.02});
        return t;
    }
    // Also reached for unknown ids given to synthesiseSound, which passes on everything except 1
    // to 4.
    default: throw std::invalid_argument("no effect with id " + std::to_string(id));
    }
}

} // namespace

const std::vector<SoundEntry>& soundEntries() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<SoundEntry> entries{
        {1, "sounds/bgm_main.wav", "main music"},
        {2, "sounds/bgm_scenario.wav", "scenario music"},
        {3, "sounds/bgm_story.wav", "prologue and ending music"},
        {4, "sounds/bgm_raid.wav", "raid music"},
        {20, "sounds/se_attack.wav", "enemy attack, a hit"},
        {21, "sounds/se_button.wav", "button"},
        {22, "sounds/se_close.wav", "close, no"},
        {23, "sounds/se_evolution.wav", "evolution"},
        {24, "sounds/se_refuse.wav", "refusal"},
        {25, "sounds/se_release_doors.wav", "release doors opening"},
        {26, "sounds/se_door_tap.wav", "door tap"},
    };
    return entries;
}

std::string synthesiseSound(int id) {
    switch (id) {
    case 1: return encodeWav(mainTheme().render());
    case 2: return encodeWav(scenarioTheme().render());
    case 3: return encodeWav(storyTheme().render());
    case 4: return encodeWav(raidTheme().render());
    // Effects share one function, so a new effect needs a case there and an entry above, but no
    // change here.
    default: return encodeWav(effect(id).render());
    }
}

std::string soundTablePlist() {
    PlistWriter plist;
    plist.beginDict();
    // Maps each id, as text, to its file path relative to the assets folder.
    for (const SoundEntry& e : soundEntries()) {
        plist.key(std::to_string(e.id));
        plist.string(e.file);
    }
    plist.endDict();
    return plist.finish();
}

void writeSounds(const std::filesystem::path& assetsDir) {
    writeFile(assetsDir / "sounds.plist", soundTablePlist());
    // Sounds are rendered and written one at a time, so if one throws, the table and the earlier
    // files are already on disk.
    for (const SoundEntry& e : soundEntries()) writeFile(assetsDir / e.file, synthesiseSound(e.id));
}

} // namespace artgen
