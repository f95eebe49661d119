#pragma once
// The game harness's network: answers each transfer from a table of replies by the
// start of the address, and fails every other transfer as a refused connection, so
// no test reaches a real server. Each transfer is held until the test releases it,
// so a reply reaches the game on the frame the test chooses, never by chance.
// Thread-safe: the HTTP client calls it from its worker.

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

    // The transfers asked for so far, in order.
    std::vector<eng::HttpTransfer> transfers() const;
    // Blocks (for at most `timeoutSeconds` of real time) until `count` transfers have
    // been asked for in all; false on a timeout.
    bool waitForTransfers(size_t count, double timeoutSeconds = 5.0) const;
    // Lets the first `count` transfers answer; blocks until they have.
    void release(size_t count);

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable_any _changed;
    std::vector<std::pair<std::string, eng::HttpOutcome>> _replies;
    std::vector<eng::HttpTransfer> _transfers;
    size_t _released = 0;
    size_t _answered = 0;
};

}  // namespace game::test
