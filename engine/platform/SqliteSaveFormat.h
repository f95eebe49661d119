#pragma once
// The layout of the key-value store's SQLite file, shared by the code that reads a
// save and the code that writes one. Files written by earlier builds use the same
// tables and kind codes, so neither may change.

namespace eng::sqlite_save {

// How an entry's kind is stored in the `kind` column of `entries`.
enum class StoredKind : int { Bool = 0, Int = 1, String = 2 };

inline constexpr const char* kEntriesTable = "entries";
inline constexpr const char* kPointsTable = "points";

inline constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS points (item TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";

// How long a connection waits for another connection's lock.
inline constexpr int kBusyTimeoutMs = 5000;

// Failures that say something about the machine rather than the file's contents
// (locks, permissions, a full disk, memory): a file that failed so is left alone.
bool isEnvironmentFailure(int code);

}  // namespace eng::sqlite_save
