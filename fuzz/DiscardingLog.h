#pragma once
// The log of a fuzz run: the readers log every flaw they meet, and the fuzzer has no
// use for the lines.

#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

class DiscardingSink final : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

// Sends the process's log to a sink that drops every line.
inline void discardLog() {
    static DiscardingSink sink;
    eng::setLogSink(&sink);
}

}  // namespace fuzz
