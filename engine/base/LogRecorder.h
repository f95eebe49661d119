#pragma once
// A log sink that keeps every line in memory, in order, for whoever needs to read the
// log back (tests, the headless runner's `log` command). While it is alive it is the
// installed sink; the sink installed before comes back when it is destroyed.

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

class LogRecorder final : public LogSink {
public:
    struct Line {
        LogPriority priority;
        std::string tag;  // empty for the debug log
        std::string message;
    };

    LogRecorder();
    ~LogRecorder() override;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    void write(LogPriority priority, std::string_view tag, std::string_view message) override;

    // Every line so far, debug log and platform log.
    std::vector<Line> lines() const;
    // The messages of the debug log so far.
    std::vector<std::string> messages() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    LogSink* _previous;
};

}  // namespace eng
