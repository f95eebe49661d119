#include "engine/platform/ProcessSignals.h"

#include <csignal>

namespace eng {

void installProcessSignals() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace eng
