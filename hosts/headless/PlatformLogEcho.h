#pragma once
// A log sink that passes every line on to another sink and also writes the lines of
// the platform log (those with a tag: the app-init entry's, the Java side's) to a
// stream, as "[tag] message". The headless runner keeps the whole log for its `log`
// command and shows the platform log on standard error, so a run's output stays the
// script's results alone. Installed while it lives; the sink before comes back after.

#include "engine/base/Log.h"

#include <iosfwd>

class PlatformLogEcho final : public eng::LogSink {
public:
    PlatformLogEcho(eng::LogSink& next, std::ostream& echo);
    PlatformLogEcho(const PlatformLogEcho&) = delete;
    PlatformLogEcho& operator=(const PlatformLogEcho&) = delete;
    ~PlatformLogEcho() override;

    void write(eng::LogPriority priority, std::string_view tag, std::string_view message) override;

private:
    eng::LogSink& _next;
    std::ostream& _echo;
    eng::LogSink* _previous;
};
