/*
 * Turns the command line into options for the hosts, or into an exit status to leave with at once.
 * CLI11 writes simple values straight into the options, while the seed, the clock, the window size
 * and the injected keys arrive as text and go through the strict parsers here. Rules that span
 * several options are checked after that, and the folders are made absolute last. The first
 * mistake found ends the work with a message.
 */
#include "hosts/HostOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <limits>
#include <ostream>
#include <system_error>
#include <type_traits>

namespace fs = std::filesystem;

namespace {

constexpr int kLargestScreenSide = 16384;
// The time zones of the world lie between UTC-12 and UTC+14.
constexpr int32_t kLargestUtcOffset = 14 * 3600;
// The last second of the year 9999 (UTC): the game works out local times and the hours
// of notifications from the clock, which at the 64-bit limit would overflow.
constexpr int64_t kLatestClockStart = 253'402'300'799;

// Succeeds only when the whole text is one number: from_chars skips no spaces and takes no plus
// sign, and a stop before the end means trailing characters. So "12" gives 12, while "12a", " 12",
// "+12" and an empty text fail, as does a number too large for the type.
template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// A whole number from 0 to `most`, in decimal digits only; nothing for anything else.
template <typename Number>
std::optional<Number> parseCount(const std::string& text, Number most) {
    Number value{};
    // The type's own limit is tested while parsing, `most` after it: with kLatestClockStart,
    // 253402300799 passes and 253402300800 does not.
    if (!parseNumber(text, value) || value > most) return std::nullopt;
    // An unsigned type needs no sign test, as from_chars refuses a minus sign for it; for a signed
    // one "-5" parses and has to be turned away here.
    if constexpr (std::is_signed_v<Number>) {
        if (value < 0) return std::nullopt;
    }
    return value;
}

// The path made absolute against the current directory, so that what the run does
// later (the engine's lookups, a change of directory) cannot read it another way.
std::string absolutePath(const std::string& path) {
    // An empty path means "use the default" to the hosts, so it has to stay empty.
    if (path.empty()) return path;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // If no absolute path can be made, the path stays as typed.
    return error ? path : absolute.string();
}

// The error_code form makes a missing path a plain false instead of an exception.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// "WxH" with both sides between 1 and kLargestScreenSide.
std::optional<ScreenSize> parseScreenSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    ScreenSize size;
    const std::string_view all(text);
    // The split is at the first 'x', so "750x1334" gives 750 and 1334. In "640x1136x2" the second
    // part is "1136x2", which is no number, and a missing side is an empty text; both are refused.
    if (!parseNumber(all.substr(0, x), size.width) || !parseNumber(all.substr(x + 1), size.height)) {
        return std::nullopt;
    }
    const auto fits = [](int side) { return side >= 1 && side <= kLargestScreenSide; };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}

// "FRAME:KEY", FRAME a frame number from 0.
std::optional<InjectedKey> parseInjectedKey(const std::string& text) {
    const size_t colon = text.find(':');
    // Only the first colon separates, so "60::" means the key named ":" at frame 60, while "60:"
    // has no key name and is refused.
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    InjectedKey key;
    if (!parseNumber(std::string_view(text).substr(0, colon), key.frame) || key.frame < 0) return std::nullopt;
    key.keyName = text.substr(colon + 1);
    return key;
}

}  // namespace

// The variables declared first are bound to the CLI11 options by reference and filled in by
// app.parse, so they must outlive that call, and the checks on them can only follow it.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    HostOptions options;
    std::string window;
    std::string seed;
    std::string clockStart;
    std::vector<std::string> injectedKeys;

    CLI::App app{
        "emberfox: the game in a window (mouse as touch; B background/foreground, S screenshot, Escape quits),\n"
        "or a headless run of a script of commands at 60 frames per second on a simulated clock."};
    app.footer(
        "Script commands, one a line ('#' starts a comment):\n"
        "  boot | step N | advance SECONDS | quit\n"
        "  tap PATH | touch X Y | drag X1 Y1 X2 Y2 SECONDS\n"
        "  background | foreground SECONDS\n"
        "  store.set KEY bool|int|string VALUE | store.get KEY | points.set N | points.get | expect KEY VALUE\n"
        "  scene | tree [PATH] | java | java.reply CLASS METHOD SIG VALUE | log | screenshot FILE\n"
        "PATH: widget names from the running scene's layer, '/'-separated; a leading **/ searches at any depth;\n"
        "NAME[N] takes the N-th of that name, the first being 1: **/classLine[4]/layoutClass/btnClass01");
    app.add_flag("--headless", options.headless, "No window: run the script given by --script");
    app.add_option("--script", options.scriptPath, "The headless script, one command a line; - reads standard input")
        ->type_name("FILE|-");
    // Set before the parse, so that --assets overwrites it; the directory check runs on a given
    // value only. The blank description keeps the checker's own text out of the help.
    options.assetsDir = EMBERFOX_DEFAULT_ASSETS;
    app.add_option("--assets", options.assetsDir, "The assets directory (default: the source tree's assets/)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--data", options.dataDir,
                   "The writable data directory (default: $XDG_DATA_HOME/emberfox in a window, a fresh temporary "
                   "one headless)")
        ->type_name("DIR");
    // Taken as text so that parseCount decides what is a number; the option is kept to ask later
    // whether it was given at all.
    const CLI::Option* seedOption =
        app.add_option("--seed", seed,
                       "Seed of the random source, 0 to 2^64-1 (default: 1 headless, unpredictable in a window)")
            ->type_name("N");
    const CLI::Option* clockOption =
        app.add_option("--clock", clockStart,
                       "Wall clock start in seconds since 1970, 0 to 253402300799 (the end of the year 9999; default: "
                       "1705320000 headless, the system clock in a window)")
            ->type_name("EPOCH");
    app.add_option("--utc-offset", options.utcOffset,
                   "The device's offset from UTC in seconds, -50400 to 50400 (default: 32400 headless, the system's in a window)")
        ->type_name("S")
        ->check(CLI::Range(-kLargestUtcOffset, kLargestUtcOffset).description(""));
    app.add_option("--window", window, "Screen size in pixels to emulate a phone (default: 640x1136)")
        ->type_name("WxH");
    app.add_option("--screenshots", options.screenshotsDir,
                   "Where the script's screenshot command writes relative file names (default: the current directory)")
        ->type_name("DIR");
    app.add_option("--inject-key", injectedKeys,
                   "For tests of the window: press KEY (an SDL key name such as S, B or Escape) at frame FRAME")
        ->type_name("FRAME:KEY");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help arrives here as an exception too, with status 0 and its text sent to `out`. CLI11
        // has various codes for mistakes; any that is not 0 becomes kExitUsage.
        const int status = app.exit(error, out, err);
        return {std::nullopt, status == 0 ? kExitOk : kExitUsage};
    }

    const auto refuse = [&err](const std::string& message) {
        err << "emberfox: " << message << "\nRun with --help for more information.\n";
        return CommandLine{std::nullopt, kExitUsage};
    };
    // Counting the option's uses, rather than testing the text, makes an empty value a mistake
    // instead of an unset seed.
    if (seedOption->count() > 0) {
        options.seed = parseCount<uint64_t>(seed, std::numeric_limits<uint64_t>::max());
        if (!options.seed) return refuse("--seed takes a whole number from 0 to 18446744073709551615");
    }
    if (clockOption->count() > 0) {
        options.clockStart = parseCount<int64_t>(clockStart, kLatestClockStart);
        if (!options.clockStart) return refuse("--clock takes a whole number of seconds from 0 to 253402300799");
    }
    if (!window.empty()) {
        options.window = parseScreenSize(window);
        if (!options.window) return refuse("--window takes WxH, for example 750x1334");
    }
    for (const std::string& text : injectedKeys) {
        std::optional<InjectedKey> key = parseInjectedKey(text);
        if (!key) return refuse("--inject-key takes FRAME:KEY, for example 60:S");
        options.injectedKeys.push_back(*key);
    }
    // Naming a script is enough to ask for a headless run. This has to precede the checks below,
    // so that --script with --inject-key is refused even without --headless.
    if (!options.scriptPath.empty()) options.headless = true;
    if (options.headless && options.scriptPath.empty()) return refuse("a headless run needs --script FILE (or -)");
    if (options.headless && !options.injectedKeys.empty()) return refuse("--inject-key is for the window");
    // Standard input has no file to look for; a directory or a missing file is caught here, before
    // the run opens anything.
    if (!options.scriptPath.empty() && options.scriptPath != kStandardInputScript && !isRegularFile(options.scriptPath)) {
        return refuse("--script takes a file (or - for standard input): " + options.scriptPath + " is not one");
    }
    // The script path is left out: an absolute form of "-" would no longer match
    // kStandardInputScript.
    options.assetsDir = absolutePath(options.assetsDir);
    options.dataDir = absolutePath(options.dataDir);
    options.screenshotsDir = absolutePath(options.screenshotsDir);
    return {std::move(options), kExitOk};
}
