#pragma once
// Reads a key-value store's SQLite file without changing a byte of it, nor of its
// -wal and -shm files: the first thing the store does at start, before it opens the
// file for writing, so that a save that can be read is never lost to a directory,
// a disk or a size limit that forbids writing.
//
// A file whose pages or tables are damaged gives every row that can still be read
// (each table is walked from both ends, so one bad page costs only the rows on it).
// Rows the store cannot take (a kind it does not write, a value that does not fit
// the kind) are left out and named, and so are the store's tables that are missing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace eng {

struct SavedState {
    enum class Outcome {
        Absent,      // no file: a new game
        Healthy,     // read whole (a missing table or skipped rows are listed below)
        Damaged,     // not a sound store file; what could be read is below
        Unreadable,  // the machine would not let it be read now (locks, permissions, memory)
    };

    Outcome outcome = Outcome::Absent;
    // Why the file is damaged or unreadable.
    std::string problem;
    std::vector<std::pair<std::string, KeyValueStore::Entry>> entries;
    std::vector<std::pair<std::string, int32_t>> points;
    // The store's tables the file lacks, of a file that holds some table.
    std::vector<std::string> missingTables;
    // One description per row left out, e.g. `entries "raid_now" (kind 7)`.
    std::vector<std::string> skippedRows;
};

SavedState readSavedState(const std::string& path);

}  // namespace eng
