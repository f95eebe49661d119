#pragma once
// The log line of an operation whose body is still to be written.

#include "engine/base/Log.h"

inline void logNotBuiltYet(const char* operation) { eng::log("%s is not built yet", operation); }
