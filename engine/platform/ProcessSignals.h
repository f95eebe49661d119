#pragma once
// The signal dispositions a game process needs, set once by its host at start-up.
//
// SIGXFSZ is ignored: a write past a file-size limit (`ulimit -f`) then fails with
// an error, which the key-value store survives by keeping the game in memory,
// instead of killing the process.
//
// SIGTERM, SIGINT and SIGHUP (unless the process was started with them ignored) are
// caught and only noted; the thread that installed them is interrupted (no
// SA_RESTART, so its blocking read returns) and standard input is replaced by
// /dev/null (so a read about to start finds the end instead of waiting). The host's
// loop sees the note at its next frame or at the end of its input, commits the store
// and stops; once the run is taken down, the process ends by that same signal
// (endIfTerminationCaught). Install from the main thread before any other thread
// starts.

namespace eng {

void installProcessSignals();

// The termination signal caught so far, or 0.
int caughtTerminationSignal();

// When a termination signal was caught: ends the process by it, with its default
// action, as if it had never been caught. Returns otherwise.
void endIfTerminationCaught();

}  // namespace eng
