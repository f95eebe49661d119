#include "tests/game/support/ScriptedHttpTransport.h"

#include <chrono>

namespace game::test {

void ScriptedHttpTransport::reply(const std::string& urlPrefix, eng::HttpOutcome outcome) {
    std::lock_guard lock(_mutex);
    for (auto& entry : _replies) {
        if (entry.first == urlPrefix) {
            entry.second = std::move(outcome);
            return;
        }
    }
    _replies.emplace_back(urlPrefix, std::move(outcome));
}

eng::HttpOutcome ScriptedHttpTransport::perform(const eng::HttpTransfer& transfer, std::stop_token) {
    std::lock_guard lock(_mutex);
    _transfers.push_back(transfer);
    _performed.notify_all();
    for (const auto& [prefix, outcome] : _replies) {
        if (transfer.url.starts_with(prefix)) return outcome;
    }
    eng::HttpOutcome refused;
    refused.error = "connection refused (no network in the game harness)";
    return refused;
}

std::vector<eng::HttpTransfer> ScriptedHttpTransport::transfers() const {
    std::lock_guard lock(_mutex);
    return _transfers;
}

bool ScriptedHttpTransport::waitForTransfers(size_t count, double timeoutSeconds) const {
    std::unique_lock lock(_mutex);
    return _performed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                               [&] { return _transfers.size() >= count; });
}

}  // namespace game::test
