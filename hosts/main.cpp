// The emberfox executable: the game in a window, or a headless script run.

#include "engine/platform/ProcessSignals.h"
#include "hosts/HostOptions.h"
#include "hosts/desktop/WindowRun.h"
#include "hosts/headless/HeadlessRun.h"

#include <iostream>

int main(int argc, char** argv) {
    eng::installProcessSignals();
    const CommandLine commandLine = parseCommandLine(argc, argv, std::cout, std::cerr);
    if (!commandLine.options) return commandLine.exitStatus;
    const HostOptions& options = *commandLine.options;
    const int status = options.headless ? runHeadless(options) : runWindow(options);
    // A termination signal that cut a run short (its loop stops at the next frame, and
    // a blocking read returns on it) ends the process now, after the run has been taken
    // down: the store committed, a temporary data folder removed.
    eng::endIfTerminationCaught();
    return status;
}
