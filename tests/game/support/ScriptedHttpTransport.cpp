/*
 * Holds each transfer on the calling thread until the test lets it go, then answers it from the
 * reply table. A transfer's place in `_transfers` is its number, and it may answer once
 * `_released` exceeds that number. One mutex guards the tables and counters, and one condition
 * variable announces every new transfer, release and answer, so each waiter tests its own
 * condition again.
 */
#include "tests/game/support/ScriptedHttpTransport.h"

#include <algorithm>
#include <chrono>

namespace game::test {

void ScriptedHttpTransport::reply(const std::string& urlPrefix, eng::HttpOutcome outcome) {
    std::lock_guard lock(_mutex);
    for (auto& entry : _replies) {
        if (entry.first == urlPrefix) {
            // Replaced in place, so the entry keeps its position. perform() takes the first prefix
            // that matches, so a longer prefix has to be added before a shorter one that covers
            // it.
            entry.second = std::move(outcome);
            return;
        }
    }
    _replies.emplace_back(urlPrefix, std::move(outcome));
}

eng::HttpOutcome ScriptedHttpTransport::perform(const eng::HttpTransfer& transfer, std::stop_token stop) {
    std::unique_lock lock(_mutex);
    const size_t index = _transfers.size();
    _transfers.push_back(transfer);
    _changed.notify_all();
    eng::HttpOutcome outcome;
    // False only when a stop was requested before the release, so a client shutting down is not
    // stuck here.
    if (!_changed.wait(lock, stop, [&] { return _released > index; })) {
        outcome.error = "cancelled";
        return outcome;
    }
    outcome.error = "connection refused (no network in the game harness)";
    for (const auto& [prefix, reply] : _replies) {
        if (transfer.url.starts_with(prefix)) {
            outcome = reply;
            break;
        }
    }
    ++_answered;
    _changed.notify_all();
    return outcome;
}

void ScriptedHttpTransport::release(size_t count) {
    std::unique_lock lock(_mutex);
    // The total never goes down. release(3) with two transfers recorded waits for two answers, and
    // the third transfer then passes without being held.
    _released = std::max(_released, count);
    _changed.notify_all();
    _changed.wait(lock, [&] { return _answered >= std::min(_released, _transfers.size()); });
}

std::vector<eng::HttpTransfer> ScriptedHttpTransport::transfers() const {
    std::lock_guard lock(_mutex);
    return _transfers;
}

bool ScriptedHttpTransport::waitForTransfers(size_t count, double timeoutSeconds) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                             [&] { return _transfers.size() >= count; });
}

}  // namespace game::test
