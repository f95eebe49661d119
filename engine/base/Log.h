#pragma once
// The engine's debug log: printf-style formats, UTF-8 text, one line per call.
//
// Lines go to the installed sink (the running engine installs one, tests capture
// it); with no sink they go to standard error. Safe to call from any thread.

#include <cstdarg>
#include <string>
#include <string_view>

namespace eng {

// Android's log priorities, which the platform log keeps.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

class LogSink {
public:
    virtual ~LogSink() = default;
    // `tag` is empty for the engine's debug log.
    virtual void write(LogPriority priority, std::string_view tag, std::string_view message) = 0;
};

// Installs the sink that receives every line; null restores standard error.
// Returns the sink that was installed before.
LogSink* setLogSink(LogSink* sink);

// How a line reads on standard error, where it goes with no sink: "[tag] message", or the
// message alone for the debug log.
void writeLogToStandardError(std::string_view tag, std::string_view message);

// The debug log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The platform log, with a priority and a tag (Android's __android_log_print).
void logWithPriority(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// printf into a std::string of whatever length the result needs.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace eng
