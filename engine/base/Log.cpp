/*
 * Formats each message into a string first, then hands it to emit, which picks the installed sink
 * or standard error. One mutex covers both delivery and setLogSink, so once a swap returns, no
 * line is still being written to the previous sink. The mutex is not recursive: a sink must not
 * log or change the sink from inside write.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

std::mutex& sinkMutex() {
    // Created on first use, so logging also works during static initialisation of other files.
    static std::mutex mutex;
    return mutex;
}

LogSink*& installedSink() {
    static LogSink* sink = nullptr;
    return sink;
}

void emit(LogPriority priority, std::string_view tag, const std::string& message) {
    std::lock_guard lock(sinkMutex());
    if (LogSink* sink = installedSink()) {
        sink->write(priority, tag, message);
        return;
    }
    writeLogToStandardError(tag, message);
}

}  // namespace

void writeLogToStandardError(std::string_view tag, std::string_view message) {
    if (tag.empty()) {
        // The precision bounds the read, since a string_view need not end in a null.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    } else {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(message.size()), message.data());
    }
}

LogSink* setLogSink(LogSink* sink) {
    std::lock_guard lock(sinkMutex());
    LogSink* previous = installedSink();
    installedSink() = sink;
    return previous;
}

std::string formatStringV(const char* format, va_list args) {
    // Most texts fit a small buffer: one formatting pass then, and a second only for
    // longer ones.
    char small[256];
    va_list again;
    // The first vsnprintf consumes args, so a second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    std::string text;
    // 255 characters still fit beside the terminator; 256 take the second pass. An error or empty
    // result leaves text empty.
    if (length > 0 && static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatStringV(format, args);
    va_end(args);
    return text;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatStringV(format, args);
    va_end(args);
    emit(LogPriority::Debug, {}, message);
}

void logWithPriority(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatStringV(format, args);
    va_end(args);
    // A null tag becomes empty because a string_view cannot be built from null.
    emit(priority, tag ? tag : "", message);
}

}  // namespace eng
