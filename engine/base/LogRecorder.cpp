/*
 * Stores copies of log lines under a mutex and returns copies, so readers can keep them while
 * other threads log. Recorders that overlap must be destroyed in reverse order of creation, or a
 * destructor reinstalls a sink that is already gone.
 */
#include "engine/base/LogRecorder.h"

namespace eng {

LogRecorder::LogRecorder() : _previous(setLogSink(this)) {}

LogRecorder::~LogRecorder() { setLogSink(_previous); }

void LogRecorder::write(LogPriority priority, std::string_view tag, std::string_view message) {
    std::lock_guard lock(_mutex);
    _lines.push_back({priority, std::string(tag), std::string(message)});
}

std::vector<LogRecorder::Line> LogRecorder::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogRecorder::messages() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> debugLog;
    for (const Line& line : _lines) {
        if (line.tag.empty()) debugLog.push_back(line.message);
    }
    return debugLog;
}

void LogRecorder::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace eng
