// Feeds arbitrary bytes to the ad-mediation client as the service's reply body, the
// way a request hands it over: read on a worker thread, as the HTTP client's worker
// reads it, then handled on this thread, the game's. It must never crash, hang or read
// out of bounds, whatever the server sends. Only a status that carries ad settings may
// store any, every lookup must answer, and the status handed to the callback must be
// the reply's own or the "unreadable" code.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"
#include "game/platform/Cobalto.h"

namespace {

class SilentLog final : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view message) override { bytes += message.size(); }
    size_t bytes = 0;
};

int reportedStatus = 0;
int reports = 0;

void done(int status) {
    reportedStatus = status;
    ++reports;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SilentLog sink;
    eng::setLogSink(&sink);
    Cobalto::adSetting.clear();
    reports = 0;

    const std::string body(reinterpret_cast<const char*>(data), size);
    Cobalto::ReadReply reply;
    std::thread worker([&reply, &body] { reply = Cobalto::readReply(true, body); });
    worker.join();
    Cobalto::handleReply(reply, done);

    if (reports != 1) std::abort();
    const bool stores = reportedStatus == 200 || reportedStatus == 201 || reportedStatus == 403;
    if (!stores && !Cobalto::adSetting.empty()) std::abort();
    for (const char* type : {"1", "2", "3", "4", "5", "release_status", "6"}) {
        const int slots = Cobalto::getAdTypeCount(type);
        if (slots < 0) std::abort();
        for (int slot = -1; slot <= slots; ++slot) {
            const int network = Cobalto::getAdNetwork(type, slot);
            const int frequency = Cobalto::getFrequency(type, slot);
            const bool inside = slot >= 0 && slot < slots;
            if (!inside && (network != Cobalto::kAbsent || frequency != Cobalto::kAbsent)) std::abort();
        }
    }
    Cobalto::getReleaseStatus();
    return 0;
}
