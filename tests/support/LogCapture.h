#pragma once
// A log sink that keeps every line, for tests that check what was logged.

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace eng::test {

class LogCapture : public LogSink {
public:
    struct Line {
        LogPriority priority;
        std::string tag;
        std::string message;
    };

    void write(LogPriority priority, std::string_view tag, std::string_view message) override;

    // Every line, in order.
    std::vector<Line> entries() const;
    // The messages of the engine's debug log (the lines without a tag), in order.
    std::vector<std::string> lines() const;
    // Whether a debug-log message contains `text`.
    bool contains(std::string_view text) const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

}  // namespace eng::test
