#pragma once
// The emberfox command line: a window (the default) or a headless script run, where
// the assets and the data directory are, and what fixes the clock, the random source
// and the screen size so that a run can be repeated.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct ScreenSize {
    int width = 640;
    int height = 1136;

    bool operator==(const ScreenSize&) const = default;
};

// A key press the window host makes itself at a given frame, as if typed (for tests
// that drive the window without a keyboard).
struct InjectedKey {
    int frame = 0;
    std::string keyName;  // an SDL key name: "S", "B", "Escape"

    bool operator==(const InjectedKey&) const = default;
};

// The script name that reads standard input.
inline constexpr const char* kStandardInputScript = "-";

// The three folders are absolute paths (made so against the current directory at the
// start) or empty.
struct HostOptions {
    bool headless = false;
    // The script file of a headless run, a regular file; "-" reads standard input.
    std::string scriptPath;
    // The read-only assets (settings, layouts, pictures, sounds).
    std::string assetsDir;
    // The writable directory; empty for the mode's default (see DataDirectory.h).
    std::string dataDir;
    // Where `screenshot FILE` writes relative names; empty for the current directory.
    std::string screenshotsDir;
    std::optional<uint64_t> seed;
    // Epoch seconds the wall clock starts at.
    std::optional<int64_t> clockStart;
    // The device's offset from UTC in seconds.
    std::optional<int32_t> utcOffset;
    // The screen (window) size in pixels; also the frame size a headless run fits to.
    std::optional<ScreenSize> window;
    std::vector<InjectedKey> injectedKeys;
};

// What the command line asks for: options to run with, or an exit status to leave with
// at once (0 after --help; 2 after a mistake, which has been explained on `err`).
struct CommandLine {
    std::optional<HostOptions> options;
    int exitStatus = 0;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailedExpectation = 1;
inline constexpr int kExitUsage = 2;

CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
