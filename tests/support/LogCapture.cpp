/*
 * Stores log lines under a mutex and returns copies, so a caller can go through a result while
 * other threads keep writing.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace eng::test {

void LogCapture::write(LogPriority priority, std::string_view tag, std::string_view message) {
    std::lock_guard lock(_mutex);
    _lines.push_back(Line{priority, std::string(tag), std::string(message)});
}

std::vector<LogCapture::Line> LogCapture::entries() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const Line& line : _lines) {
        if (line.tag.empty()) messages.push_back(line.message);
    }
    return messages;
}

bool LogCapture::contains(std::string_view text) const {
    // No lock is taken here because lines() takes it; std::mutex is not recursive, so holding it
    // already would deadlock.
    const auto messages = lines();
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

void LogCapture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace eng::test
