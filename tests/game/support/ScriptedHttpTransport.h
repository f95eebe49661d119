#pragma once
// The game harness's network: answers each transfer from a table of replies by the
// start of the address, and fails every other transfer as a refused connection, so
// no test reaches a real server. Counts the transfers it has performed, for tests
// that wait until the game's requests have been answered. Thread-safe: the HTTP
// client calls it from its worker.

#include "engine/net/HttpTransport.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace game::test {

class ScriptedHttpTransport final : public eng::HttpTransport {
public:
    // From now on a transfer whose address starts with `urlPrefix` gets `outcome`;
    // a later reply for the same prefix replaces it.
    void reply(const std::string& urlPrefix, eng::HttpOutcome outcome);

    eng::HttpOutcome perform(const eng::HttpTransfer& transfer, std::stop_token stop) override;

    // The transfers performed so far, in order.
    std::vector<eng::HttpTransfer> transfers() const;
    // Blocks (for at most `timeoutSeconds` of real time) until `count` transfers have
    // been performed in all; false on a timeout.
    bool waitForTransfers(size_t count, double timeoutSeconds = 5.0) const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _performed;
    std::vector<std::pair<std::string, eng::HttpOutcome>> _replies;
    std::vector<eng::HttpTransfer> _transfers;
};

}  // namespace game::test
