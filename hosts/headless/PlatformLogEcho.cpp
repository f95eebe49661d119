/*
 * Forwards log lines to the next sink, then flushes tagged ones to the echo stream; nested
 * instances must be destroyed in reverse order of creation.
 */
#include "hosts/headless/PlatformLogEcho.h"

#include <ostream>

PlatformLogEcho::PlatformLogEcho(eng::LogSink& next, std::ostream& echo)
    : _next(next), _echo(echo), _previous(eng::setLogSink(this)) {}

PlatformLogEcho::~PlatformLogEcho() { eng::setLogSink(_previous); }

void PlatformLogEcho::write(eng::LogPriority priority, std::string_view tag, std::string_view message) {
    _next.write(priority, tag, message);
    if (!tag.empty()) _echo << '[' << tag << "] " << message << std::endl;
}
