/*
 * Runs a script through one ScriptRunner and turns the outcome into an exit status. A file is
 * parsed whole before the data directory is opened, while standard input has it opened first and
 * is then parsed and run line by line.
 */
#include "hosts/headless/HeadlessRun.h"

#include "hosts/DataDirectory.h"
#include "hosts/headless/Script.h"
#include "hosts/headless/ScriptRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int reportBadLine(const ScriptError& error) {
    std::cerr << "emberfox: bad script " << describe(error) << std::endl;
    return kExitUsage;
}

std::optional<DataDirectory> openDataDirectory(const HostOptions& options) {
    std::optional<DataDirectory> directory =
        options.dataDir.empty() ? DataDirectory::fresh() : DataDirectory::at(options.dataDir);
    if (!directory) std::cerr << "emberfox: cannot use the data directory " << options.dataDir << std::endl;
    return directory;
}

// Copies only the options that were given, so the defaults in HeadlessSetup stand for the rest; a
// seed or an offset of 0 counts as given.
HeadlessSetup setupFor(const HostOptions& options, const DataDirectory& data) {
    HeadlessSetup setup;
    setup.assetsDir = options.assetsDir;
    setup.dataDir = data.path();
    setup.screenshotsDir = options.screenshotsDir;
    if (options.window) setup.frameSize = eng::Size(options.window->width, options.window->height);
    if (options.seed) setup.seed = *options.seed;
    if (options.clockStart) setup.clockStart = *options.clockStart;
    if (options.utcOffset) setup.utcOffset = *options.utcOffset;
    return setup;
}

int exitStatusOf(const ScriptRunner& runner) { return runner.hasFailed() ? kExitFailedExpectation : kExitOk; }

int runFile(const HostOptions& options) {
    std::ifstream file(options.scriptPath, std::ios::binary);
    if (!file) {
        std::cerr << "emberfox: cannot read the script " << options.scriptPath << std::endl;
        return kExitUsage;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto parsed = parseScript(text.str());
    if (const auto* error = std::get_if<ScriptError>(&parsed)) return reportBadLine(*error);

    std::optional<DataDirectory> data = openDataDirectory(options);
    if (!data) return kExitUsage;
    // `data` is declared before the runner and so outlives it; the runner works in that directory,
    // so keep this order.
    ScriptRunner runner(setupFor(options, *data), std::cout, std::cerr);
    // The error case has returned above, so the variant holds the commands here.
    for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
        // False ends the script early; hasFailed then decides whether the exit status is a
        // failure.
        if (!runner.run(command)) break;
    }
    return exitStatusOf(runner);
}

int runStandardInput(const HostOptions& options) {
    std::optional<DataDirectory> data = openDataDirectory(options);
    if (!data) return kExitUsage;
    ScriptRunner runner(setupFor(options, *data), std::cout, std::cerr);
    std::string line;
    for (int lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        ParsedLine parsed = parseScriptLine(line, lineNumber);
        // Commands from earlier lines have run by now, but the status is that of the bad line,
        // whatever their results.
        if (parsed.error) return reportBadLine(*parsed.error);
        // A line with neither an error nor a command is passed over but still counted, so later
        // messages name the right line.
        if (parsed.command && !runner.run(*parsed.command)) break;
    }
    return exitStatusOf(runner);
}

}  // namespace

int runHeadless(const HostOptions& options) {
    return options.scriptPath == kStandardInputScript ? runStandardInput(options) : runFile(options);
}
