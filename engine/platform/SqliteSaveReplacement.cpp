#include "engine/platform/SqliteSaveReplacement.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/platform/SqliteKeyValueStore.h"

namespace eng::save_replacement {
namespace {

namespace fs = std::filesystem;

// The files of a database, the database itself first, and the step names of their moves.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", SqliteKeyValueStore::kRecentSuffix};
constexpr const char* kMoveSteps[] = {"moved aside", "moved aside -wal", "moved aside -shm", "moved aside .recent"};
constexpr const char* kReadyInfix = ".replacement-";
constexpr int kMostAsideCopies = 10000;

StepHook stepHook = nullptr;

void stepDone(const char* step) {
    if (stepHook != nullptr) stepHook(step);
}

bool taken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool fail(std::string& problem, std::string text) {
    problem = std::move(text);
    return false;
}

std::string errnoText() { return std::strerror(errno); }

bool syncFile(const std::string& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(problem, "cannot open " + path + ": " + errnoText());
    const bool synced = ::fsync(fd) == 0;
    const std::string why = synced ? std::string() : errnoText();
    ::close(fd);
    return synced || fail(problem, "cannot sync " + path + ": " + why);
}

// Makes the renames in the folder of `path` durable. A file system that cannot sync a
// folder still renames in order, so a failure here is not one of the replacement.
void syncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool renameFile(const std::string& from, const std::string& to, std::string& problem) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    return fail(problem, "cannot rename " + from + " to " + to + ": " + errnoText());
}

// The first number under which the damaged file, its companions and the new file can
// all be kept without taking a name that is there already.
std::optional<int> firstFreeNumber(const std::string& path) {
    for (int number = 1; number <= kMostAsideCopies; ++number) {
        bool free = !taken(readyName(path, number));
        for (const char* suffix : kFileSuffixes) free = free && !taken(asideName(path, number) + suffix);
        if (free) return number;
    }
    return std::nullopt;
}

}  // namespace

std::string buildingName(const std::string& path) { return path + ".replacing"; }
std::string readyName(const std::string& path, int number) { return path + kReadyInfix + std::to_string(number); }
std::string asideName(const std::string& path, int number) { return path + ".damaged-" + std::to_string(number); }

bool discardUnfinished(const std::string& path, std::string& problem) {
    const std::string building = buildingName(path);
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) ::unlink((building + suffix).c_str());
    if (!taken(building)) return true;
    return fail(problem, "cannot remove " + building + ": " + errnoText());
}

std::optional<int> markReady(const std::string& path, std::string& problem) {
    const std::string building = buildingName(path);
    std::error_code ec;
    if (taken(building + "-wal") && fs::file_size(building + "-wal", ec) != 0) {
        fail(problem, building + " still needs its write-ahead log");
        return std::nullopt;
    }
    // What is left beside it is empty, or an index the file does not need.
    ::unlink((building + "-wal").c_str());
    ::unlink((building + "-shm").c_str());
    if (!syncFile(building, problem)) return std::nullopt;
    stepDone("written");
    const std::optional<int> number = firstFreeNumber(path);
    if (!number) {
        fail(problem, "every name for a copy of the damaged file is taken");
        return std::nullopt;
    }
    if (!renameFile(building, readyName(path, *number), problem)) return std::nullopt;
    syncFolderOf(path);
    stepDone("ready");
    return number;
}

std::optional<int> findReady(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + kReadyInfix;
    std::error_code ec;
    std::optional<int> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size()) continue;
        int number = 0;
        const char* digits = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(digits, end, number);
        if (error != std::errc() || stop != end || *digits == '0' || number > kMostAsideCopies) continue;
        // There is one at the most; should there be more, the highest number is the newest.
        if (!found || number > *found) found = number;
    }
    return found;
}

bool putInPlace(const std::string& path, int number, std::string& problem) {
    const std::string aside = asideName(path, number);
    for (size_t i = 0; i < std::size(kFileSuffixes); ++i) {
        const std::string from = path + kFileSuffixes[i];
        if (!taken(from)) continue;
        const std::string to = aside + kFileSuffixes[i];
        if (taken(to)) return fail(problem, to + " is taken");
        if (!renameFile(from, to, problem)) return false;
        stepDone(kMoveSteps[i]);
    }
    if (!renameFile(readyName(path, number), path, problem)) return false;
    syncFolderOf(path);
    stepDone("in place");
    return true;
}

void setStepHookForTests(StepHook hook) { stepHook = hook; }

}  // namespace eng::save_replacement
