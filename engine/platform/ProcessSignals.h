#pragma once
// The signal dispositions a game process needs, set once by its host at start-up.
//
// SIGXFSZ is ignored: a write past a file-size limit (`ulimit -f`) then fails with
// an error, which the key-value store survives by keeping the game in memory,
// instead of killing the process.

namespace eng {

void installProcessSignals();

}  // namespace eng
