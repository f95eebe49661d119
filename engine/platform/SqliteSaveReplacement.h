#pragma once
// Putting a new key-value store file in the place of a damaged one, in an order that
// never leaves a start without the rows the store held:
//
//   1. The new file is written whole under "<path>.replacing", on its own (no -wal
//      beside it), and synced to the disk (the store's part, through SQLite).
//   2. markReady: it is renamed "<path>.replacement-N", N the first number for which
//      none of "<path>.damaged-N" and its -wal, -shm and .recent is taken. From now on
//      a start reads this file, not the damaged one.
//   3. putInPlace: the damaged file and its -wal, -shm and .recent are renamed to
//      "<path>.damaged-N..." as they are (never changed, never deleted); then the new
//      file is renamed to <path>.
//
// The directory is synced after the renames of steps 2 and 3, where the file system
// allows it. A start that finds "<path>.replacement-N" (a run that stopped after step
// 2) finishes step 3 before it reads the save, or reads the save from that file when
// step 3 cannot be done now; one that finds "<path>.replacing" (a run that stopped in
// step 1) removes it: the damaged file is still in its place and is salvaged again.
// Until step 2 nothing at <path> has changed, so a step that fails leaves the damaged
// file where it is.

#include <optional>
#include <string>

namespace eng::save_replacement {

// Where step 1 writes the new file.
std::string buildingName(const std::string& path);
// The new file once it is complete, and the name the damaged one is kept under.
std::string readyName(const std::string& path, int number);
std::string asideName(const std::string& path, int number);

// Removes what an unfinished step 1 left at buildingName (the file and its -wal,
// -shm and -journal); false, with the reason, when a file is still there.
bool discardUnfinished(const std::string& path, std::string& problem);

// Step 2, for a file complete at buildingName whose connection is closed: the number
// the damaged file will be kept under, or nothing (with the reason) when the file is
// not whole on its own or cannot be synced or renamed.
std::optional<int> markReady(const std::string& path, std::string& problem);

// The number of a complete new file that an earlier run left at readyName, if any.
std::optional<int> findReady(const std::string& path);

// Step 3, which can be run again after it failed halfway; false, with the reason, when
// the new file is not in place.
bool putInPlace(const std::string& path, int number, std::string& problem);

// Called after each step that changed the directory, with a short name of the step
// ("written", "ready", "moved aside", "moved aside -wal", ..., "in place"): for tests
// that stop the process between two steps. Null, the default, calls nothing.
using StepHook = void (*)(const char* step);
void setStepHookForTests(StepHook hook);

}  // namespace eng::save_replacement
