#pragma once
// The game's sounds: four short music loops (ids 1-4) and the effects (ids 20-26),
// synthesised, and the sound table "sounds.plist" that maps each id to its file.

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct SoundEntry {
    int id;
    std::string file; // relative to the assets folder
    std::string what;
};

const std::vector<SoundEntry>& soundEntries();
// The WAV bytes of one entry.
std::string synthesiseSound(int id);
std::string soundTablePlist();
// Writes assets/sounds.plist and every file of the table.
void writeSounds(const std::filesystem::path& assetsDir);

} // namespace artgen
