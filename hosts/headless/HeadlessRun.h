#pragma once
// `emberfox --headless --script FILE|-`: checks the script, then runs it with a
// ScriptRunner on standard output. A script file is checked whole before anything
// runs; standard input is checked a line at a time as it arrives, so that a program
// can drive the runner one command at a time. Returns the exit status: 0 when every
// command succeeded, 1 when one failed, 2 for a bad script line (named on standard
// error with its line number; a file's script then runs nothing and opens nothing in
// the data directory) or an unusable data directory.

#include "hosts/HostOptions.h"

int runHeadless(const HostOptions& options);
