#pragma once
// Collects the engine log for the life of the object, so a test can check what was
// logged (and what was not). Restores the previous sink when destroyed.

#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng::test {

class LogCapture : public LogSink {
public:
    LogCapture() : _previous(setLogSink(this)) {}
    ~LogCapture() override { setLogSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void write(LogPriority, std::string_view, std::string_view message) override {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(message);
    }

    std::vector<std::string> lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }

    // Whether any line contains `text`.
    bool mentions(std::string_view text) const {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    LogSink* _previous;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace eng::test
