#include "engine/platform/ProcessSignals.h"

#include <csignal>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace eng {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;
// The thread that installed the handlers: the one whose loop reads the note, and whose
// blocking read the signal must interrupt.
pid_t noteTaker = 0;
// /dev/null, put in the place of standard input once a signal is caught: a loop that
// was about to read its next command finds the end of its input instead of waiting.
int nothingToRead = -1;

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void noteTerminationSignal(int signal) {
    caughtSignal = signal;
    if (nothingToRead >= 0) dup2(nothingToRead, STDIN_FILENO);
    // A signal for the process may land on any thread; the loop's thread is told too.
    if (static_cast<pid_t>(syscall(SYS_gettid)) != noteTaker) syscall(SYS_tgkill, getpid(), noteTaker, signal);
}

}  // namespace

void installProcessSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    noteTaker = static_cast<pid_t>(syscall(SYS_gettid));
    if (nothingToRead < 0) nothingToRead = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction note {};
    note.sa_handler = noteTerminationSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = 0;
    for (const int signal : kTerminationSignals) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // A signal the process was started with ignored (nohup) stays ignored.
        if (before.sa_handler != SIG_IGN) sigaction(signal, &note, nullptr);
    }
}

int caughtTerminationSignal() { return caughtSignal; }

void endIfTerminationCaught() {
    const int signal = caughtSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

}  // namespace eng
